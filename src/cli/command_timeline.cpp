// tovik-at-cli timeline USER --session LINE [--out FILE.svg]: the picture of one session, as the
// window's "Chronologie de la session" draws it.
#include <string>

#include "cli/commands.h"
#include "run/timeline_command.h"
#include "text/cp1252.h"
#include "trace/analyses_report.h"

namespace tovik {

std::optional<std::string> checkTimelineArgs(CliOptions& o, CliPaths& paths) {
    if (o.args.empty() || o.args[0].starts_with("--"))
        return "timeline demande un nom d'utilisateur";
    o.user = o.args[0];
    for (std::size_t k = 1; k < o.args.size(); ++k) {
        const std::string& a = o.args[k];
        if (a == "--session") {
            if (k + 1 >= o.args.size())
                return std::string("--session demande une ligne de séance"_cp);
            o.sessions.push_back(o.args[++k]);
        } else if (a == "--out") {
            if (k + 1 >= o.args.size()) return "--out demande un fichier";
            o.out = paths.absolute(o.args[++k]);
        } else {
            return "argument inconnu de timeline : " + a;
        }
    }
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
                                    Icon::Error, "Chronologie de la session");
        return 1;
    }
    auto timeline = loadSessionTimeline(program, user, line);
    if (!timeline) return 1;
    return saveTimelineSvg(program.env, path, *timeline) ? 0 : 1;
}

}  // namespace tovik
