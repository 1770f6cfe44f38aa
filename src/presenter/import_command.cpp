#include "presenter/import_command.h"

#include "import/sqlite_visit_source.h"
#include "text/cp1252.h"
#include "text/paths.h"

namespace tovik {

namespace {

std::string replaceQuestion(const std::vector<std::string>& users) {
    std::string names;
    for (const std::string& user : users) names += (names.empty() ? "" : ", ") + user;
    if (users.size() == 1)
        return "L'utilisateur " + names +
               std::string(" existe déjà.\r\nLe remplacer par l'historique importé ?"_cp);
    return "Les utilisateurs " + names +
           std::string(" existent déjà.\r\nLes remplacer par l'historique importé ?"_cp);
}

}  // namespace

std::optional<ImportRequest> askImport(Program& program, ImportDialog& dialog,
                                       const ProfileRoots& roots) {
    Env& env = program.env;
    auto request = dialog.ask(findBrowserProfiles(env.fs, roots));
    if (!request) return std::nullopt;
    request->lockWait = program.userLockWait;
    // A name that cannot be a user's is refused by the import itself, with its reason.
    if (refusedImportName(request->user)) return request;
    // The users that continue a history too long for one trace (NAME_2…) are named too: the
    // import may write them even where NAME itself is gone.
    const std::vector<std::string> existing =
        importUsersOfName(env, program.config.savePathUsers, request->user);
    if (existing.empty()) return request;
    if (!dialog.confirm(replaceQuestion(existing), kImportTitle)) return std::nullopt;
    request->replace = true;
    return request;
}

std::optional<std::string> runImport(Env& env, const std::string& usersFolder,
                                     const ImportRequest& request) {
    SqliteVisitSource source(env.fs, request.browser, request.profile);
    PreparedImport prepared;
    const auto written =
        importHistory(env, usersFolder, source, request, *hostTimeZone(), &prepared);
    if (!written) return std::nullopt;
    std::string report = importReportText(prepared);
    report += std::string("Fichiers écrits :\r\n"_cp);
    for (const std::string& path : *written) report += shownPaths(path) + "\r\n";
    return report;
}

std::optional<std::string> runImportCommand(Program& program, ImportDialog& dialog,
                                            const ProfileRoots& roots) {
    const auto request = askImport(program, dialog, roots);
    if (!request) return std::nullopt;
    return runImport(program.env, program.config.savePathUsers, *request);
}

}  // namespace tovik
