// tovik-at-cli export [UTILISATEUR...|--all] --out DOSSIER: the tidy tables for statistics and
// their datapackage.json; the folder's path on standard output.
#include <cstdio>
#include <string>

#include "cli/commands.h"
#include "run/statistics_export_command.h"
#include "text/cp1252.h"
#include "text/paths.h"
#include "text/text.h"

namespace tovik {

std::optional<std::string> checkExportArgs(CliOptions& o, CliPaths& paths) {
    bool all = false;
    for (std::size_t k = 0; k < o.args.size(); ++k) {
        const std::string& a = o.args[k];
        if (a == "--out") {
            if (k + 1 >= o.args.size()) return "--out demande un dossier";
            o.out = paths.absolute(o.args[++k]);
        } else if (a == "--all") {
            all = true;
        } else if (a.starts_with("--")) {
            return "argument inconnu de export : " + a;
        } else {
            o.users.push_back(a);
        }
    }
    if (all && !o.users.empty()) return "--all et les noms d'utilisateurs s'excluent";
    if (!o.out) return "export demande --out DOSSIER";
    return std::nullopt;
}

int commandExport(CliRun& run) {
    const std::string& folder = *run.options.out;
    const StatisticsExportResult result =
        runStatisticsExport(run.program, run.options.users, folder);
    // Each user's boxes on standard error after a line that names the user, as in analyse-all.
    for (const ClassUserOutcome& user : result.users) {
        if (user.boxes.empty()) continue;
        std::fprintf(run.dialogs.errorStream(), "%s\n",
                     toUtf8("Utilisateur " + user.name + " :").c_str());
        for (const auto& box : user.boxes) run.dialogs.message(box.text, box.icon, box.title);
    }
    if (result.written) std::fprintf(run.out, "%s\n", toUtf8(shownPaths(folder)).c_str());
    return result.written && result.usersInError.empty() ? 0 : 1;
}

}  // namespace tovik
