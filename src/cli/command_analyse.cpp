// tovik-at-cli analyse USER [--session LINE]... [--all-sessions] [--per-session] [--out FILE]:
// the analysis command of the window, the choice made on the command line.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "run/analysis_command.h"
#include "text/cp1252.h"
#include "text/paths.h"
#include "text/text.h"
#include "trace/analyses_report.h"
#include "trace/read_sessions.h"
#include "trace/user.h"

namespace tovik {

namespace {

// The sessions of the command line: the --session lines in the order given, or every session
// line of the trace with --all-sessions (as when every line of the list is selected).
class CliSelection : public AnalysisSelection {
public:
    CliSelection(const CliRun& run, std::string sessions)
        : user_(run.options.user), sessions_(std::move(sessions)) {}
    std::string chosenUser() override { return user_; }
    std::string chosenSessions() override { return sessions_; }

private:
    std::string user_, sessions_;
};

// The report block goes to standard output, then into analyses.txt.
class CliResultPanel : public ResultPanel {
public:
    explicit CliResultPanel(CliRun& run)
        : out_(run.out), file_(run.program.env, run.program.config.savePathUsers) {}
    void postReportBlock(std::string& s) override {
        // Standard output ends its lines with "\n" like every console program; the file keeps CR
        // LF.
        std::string utf8 = toUtf8(s);
        for (std::size_t at = utf8.find(kCrLf); at != std::string::npos; at = utf8.find(kCrLf, at))
            utf8.erase(at, 1);
        std::fwrite(utf8.data(), 1, utf8.size(), out_);
        std::fflush(out_);
        file_.postReportBlock(s);
    }
    bool posted() const { return file_.posted > 0; }

private:
    std::FILE* out_;
    AnalysesReportFile file_;
};

std::string commandLineSessions(CliRun& run) {
    if (!run.options.allSessions) return chosenSessions(run.options.sessions);
    std::vector<std::string> lines;
    // As in the window: a failure has shown its box, and the sessions read before it are chosen.
    static_cast<void>(readSessions(
        run.program.env, makeUser(run.program.config.savePathUsers, run.options.user), lines));
    return chosenSessions(lines);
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
    CliSelection selection(run, commandLineSessions(run));
    run.dialogs.saveAnswer =
        run.options.out ? *run.options.out
                        : defaultSynthesisPath(run.program.config.savePathUsers, run.options.user);
    CliResultPanel panel(run);
    runAnalysisCommand(run.program, selection, panel, !run.options.perSession);
    return run.dialogs.errorShown || !panel.posted() ? 1 : 0;
}

}  // namespace tovik
