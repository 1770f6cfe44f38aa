// tovik-at-cli timeline UTILISATEUR --session SÉANCE [--out FICHIER.svg]: the picture of one
// session, as the window's "Chronologie de la session" draws it; its path is printed on standard
// output.
#include <cstdio>
#include <string>

#include "cli/commands.h"
#include "run/timeline_command.h"
#include "text/box_titles.h"
#include "text/cp1252.h"
#include "text/paths.h"
#include "trace/analyses_report.h"

namespace tovik {

std::optional<std::string> checkTimelineArgs(CliOptions& o, CliPaths& paths) {
    auto noFlag = [](CliOptions&, const std::string&) { return false; };
    if (auto why = checkUserArgs(o, paths, "timeline", noFlag)) return why;
    if (o.sessions.size() != 1)
        return std::string("timeline demande une seule séance (--session LIGNE)"_cp);
    return std::nullopt;
}

int commandTimeline(CliRun& run) {
    Program& program = run.program;
    const std::string& user = run.options.user;
    const std::string& line = run.options.sessions.front();
    std::string path;
    if (run.options.out) {
        path = *run.options.out;
    } else if (auto proposed = defaultTimelineFile(program, user, line)) {
        path = *proposed;
    } else {
        program.env.dialogs.message(std::string("Séance au format inattendu : "_cp) + line,
                                    Icon::Error, kTimelineTitle);
        return 1;
    }
    // The pipeline writes the picture, whole, in the folders it holds.
    if (!loadSessionTimeline(program, user, line, path)) return 1;
    std::fprintf(run.out, "%s\n", toUtf8(shownPaths(path)).c_str());
    return 0;
}

}  // namespace tovik
