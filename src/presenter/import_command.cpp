#include "presenter/import_command.h"

#include "import/sqlite_visit_source.h"
#include "text/cp1252.h"
#include "text/paths.h"

namespace tovik {

std::optional<std::string> runImportCommand(Program& program, ImportDialog& dialog,
                                            const ProfileRoots& roots) {
    Env& env = program.env;
    auto request = dialog.ask(findBrowserProfiles(env.fs, roots));
    if (!request) return std::nullopt;
    request->lockWait = program.analysis.userLockWait;
    const std::string& users = program.config.savePathUsers;
    SqliteVisitSource source(env.fs, request->browser, request->profile);
    env.dialogs.setBusy(true);
    auto prepared = prepareImport(env, source, *request, *hostTimeZone());
    env.dialogs.setBusy(false);
    if (!prepared) return std::nullopt;
    const std::vector<std::string> existing = existingImportUsers(env, users, *prepared);
    if (!existing.empty()) {
        std::string names;
        for (const std::string& n : existing) names += (names.empty() ? "" : ", ") + n;
        if (!dialog.confirm("L'utilisateur " + names +
                                std::string(" existe déjà.\r\nLe remplacer par l'historique "
                                            "importé ?"_cp),
                            kImportTitle))
            return std::nullopt;
    }
    const auto written = writeImport(env, users, *prepared);
    if (!written) return std::nullopt;
    std::string report = importReportText(*prepared);
    report += std::string("Fichiers écrits :\r\n"_cp);
    for (const std::string& path : *written) report += shownPaths(path) + "\r\n";
    return report;
}

}  // namespace tovik
