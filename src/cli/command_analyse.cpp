// tovik-at-cli analyse USER [--session LINE]... [--all-sessions] [--per-session] [--out FILE]:
// the analysis command of the window, the choice made on the command line.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/console_report_panel.h"
#include "run/analysis_command.h"
#include "text/cp1252.h"
#include "text/paths.h"
#include "text/text.h"
#include "trace/read_sessions.h"
#include "trace/user.h"

namespace tovik {

namespace {

std::vector<std::string> commandLineSessions(CliRun& run) {
    if (!run.options.allSessions) return run.options.sessions;
    std::vector<std::string> lines;
    // As in the window: a failure has shown its box, and the sessions read before it are chosen.
    static_cast<void>(readSessions(
        run.program.env, makeUser(run.program.config.savePathUsers, run.options.user), lines));
    return lines;
}

}  // namespace

std::optional<std::string> checkAnalyseArgs(CliOptions& o, CliPaths& paths) {
    auto flag = [](CliOptions& options, const std::string& a) {
        if (a == "--all-sessions") return options.allSessions = true;
        if (a == "--per-session") return options.perSession = true;
        return false;
    };
    if (auto why = checkUserArgs(o, paths, "analyse", flag)) return why;
    if (o.allSessions && !o.sessions.empty()) return "--session et --all-sessions s'excluent";
    return std::nullopt;
}

int commandAnalyse(CliRun& run) {
    // The sessions of the command line: the --session lines in the order given, or every session
    // line of the trace with --all-sessions (as when every line of the list is selected).
    FixedSelection selection(run.options.user, commandLineSessions(run));
    run.dialogs.saveAnswer =
        run.options.out ? *run.options.out
                        : defaultSynthesisPath(run.program.config.savePathUsers, run.options.user);
    ConsoleReportPanel panel(run.out, run.program.env, run.program.config.savePathUsers);
    runAnalysisCommand(run.program, selection, panel, !run.options.perSession);
    return run.dialogs.errorShown || panel.posted() == 0 ? 1 : 0;
}

}  // namespace tovik
