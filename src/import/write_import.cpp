#include <algorithm>
#include <chrono>
#include <memory>

#include "import/import_files.h"
#include "import/import_history.h"
#include "io/output_folder.h"
#include "text/cp1252.h"
#include "text/paths.h"
#include "text/text.h"
#include "trace/users.h"

namespace tovik {

namespace {

constexpr std::string_view kUserLockName = "verrou_analyse.lock";
constexpr std::string_view kUsersLockName = "verrou_utilisateurs.lock";

using Written = std::vector<std::string>;

constexpr OutputBoxes kBoxes{"l'import", "Impossible d'écrire le fichier "_cp, kImportTitle};

// The whole file at `target`, listed among the files written; false after a message.
bool writeWhole(Env& env, const std::string& target, std::string_view bytes, Written& written) {
    if (!writeOutputFile(env, env.fs, target, bytes, kBoxes)) return false;
    written.push_back(target);
    return true;
}

std::vector<std::string> listedUsers(Env& env, std::string_view usersFolder) {
    Users users;
    static_cast<void>(users.readUsers(env, usersFolder));
    std::vector<std::string> names;
    forEachCrLfLine(users.namesList(), [&](std::string_view n) { names.emplace_back(n); });
    return names;
}

// A name as an item of Users.txt: quoted when the reader would otherwise cut or trim it.
std::string usersItem(const std::string& name) {
    const bool quote =
        name.find(',') != std::string::npos || name.front() == ' ' || name.back() == ' ';
    return (quote ? "\"" + name + "\"" : name) + "\r\n";
}

// Two imports at once would each add their names to the list they read: the second would drop
// the first one's. The list is read and replaced under a lock of its own.
bool addToUsersList(Env& env, std::string_view usersFolder, const PreparedImport& prepared,
                    Written& written) {
    LockResult lock = env.fs.lock(joinPath(usersFolder, kUsersLockName), prepared.request.lockWait);
    if (lock.busy) {
        env.dialogs.message(std::string("Un autre import met à jour la liste Users.txt : les "
                                        "noms importés n'y ont pas été ajoutés."_cp),
                            Icon::Error, kImportTitle);
        return false;
    }
    const std::vector<std::string> listed = listedUsers(env, usersFolder);
    const std::string path = joinPath(usersFolder, "Users.txt");
    std::string bytes;
    if (env.fs.fileExists(path) && !env.fs.readAll(path, bytes).ok()) {
        env.dialogs.message("Impossible de lire le fichier " + shownPaths(path), Icon::Error,
                            kImportTitle);
        return false;
    }
    const std::size_t before = bytes.size();
    for (const ImportPart& part : prepared.parts) {
        if (std::find(listed.begin(), listed.end(), part.name) != listed.end()) continue;
        if (!bytes.empty() && bytes.back() != '\n') bytes += "\r\n";
        bytes += usersItem(part.name);
    }
    if (bytes.size() == before) return true;
    return writeWhole(env, path, bytes, written);
}

bool writeUser(Env& env, HeldFileSystem& held, std::string_view usersFolder,
               const PreparedImport& prepared, const ImportPart& part, Written& written) {
    const std::string folder = joinPath(usersFolder, part.name);
    const std::string html = joinPath(folder, "html");
    if (!holdOutputFolder(env, held, folder, kBoxes)) return false;
    // No analysis of the user reads its files while they are replaced.
    LockResult lock = env.fs.lock(joinPath(folder, kUserLockName), prepared.request.lockWait);
    if (lock.busy) {
        env.dialogs.message("Une analyse de l'utilisateur " + part.name +
                                std::string(" est en cours : l'import n'a rien écrit pour lui."_cp),
                            Icon::Warning, kImportTitle);
        return false;
    }
    if (!holdOutputFolder(env, held, html, kBoxes)) return false;
    const UserFiles files = importFiles(prepared, part);
    for (const auto& [name, bytes] : files.pageCopies)
        if (!writeWhole(env, joinPath(html, name), bytes, written)) return false;
    // The trace last: a user whose trace is there has all the files it refers to.
    return writeWhole(env, joinPath(folder, part.name + "_Histo.csv"), files.history, written) &&
           writeWhole(env, joinPath(folder, part.name + "_import.csv"), files.detail, written) &&
           writeWhole(env, joinPath(folder, part.name + ".csv"), files.trace, written);
}

}  // namespace

namespace {

bool userExists(const Env& env, std::string_view usersFolder,
                const std::vector<std::string>& listed, const std::string& name) {
    const std::string trace = joinPath(joinPath(usersFolder, name), name + ".csv");
    return std::find(listed.begin(), listed.end(), name) != listed.end() ||
           env.fs.fileExists(trace);
}

}  // namespace

namespace {

// Whether `candidate` is `name` followed by "_" and a number from 2 up, as the later users of an
// import too long for one trace are named.
bool isLaterPartOf(std::string_view candidate, std::string_view name) {
    if (candidate.size() <= name.size() + 1 || candidate.substr(0, name.size()) != name ||
        candidate[name.size()] != '_')
        return false;
    const std::string_view number = candidate.substr(name.size() + 1);
    const bool digits =
        std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
    return digits && number[0] != '0' && number != "1";
}

}  // namespace

std::vector<std::string> importUsersOfName(Env& env, std::string_view usersFolder,
                                           const std::string& name) {
    const std::vector<std::string> listed = listedUsers(env, usersFolder);
    std::vector<std::string> found;
    if (userExists(env, usersFolder, listed, name)) found.push_back(name);
    for (const std::string& user : listed)
        if (isLaterPartOf(user, name) && std::find(found.begin(), found.end(), user) == found.end())
            found.push_back(user);
    // A folder left out of Users.txt by hand is found while the numbers follow on.
    for (std::size_t index = 1;; ++index) {
        const std::string later = partName(name, index);
        if (!userExists(env, usersFolder, listed, later)) break;
        if (std::find(found.begin(), found.end(), later) == found.end()) found.push_back(later);
    }
    return found;
}

std::vector<std::string> existingImportUsers(Env& env, std::string_view usersFolder,
                                             const PreparedImport& prepared) {
    const std::vector<std::string> listed = listedUsers(env, usersFolder);
    std::vector<std::string> existing;
    for (const ImportPart& part : prepared.parts)
        if (userExists(env, usersFolder, listed, part.name)) existing.push_back(part.name);
    return existing;
}

std::optional<std::vector<std::string>> writeImport(Env& env, std::string_view usersFolder,
                                                    const PreparedImport& prepared) {
    // Every file is reached from folders held open, as an analysis reaches them.
    const std::unique_ptr<HeldFileSystem> held = env.fs.holdFolders();
    static_cast<void>(held->hold(usersFolder, HeldFileSystem::OwnLink::Followed));
    Env heldEnv{env.dialogs, *held, env.clock, env.progress};
    Written written;
    for (const ImportPart& part : prepared.parts)
        if (!writeUser(heldEnv, *held, usersFolder, prepared, part, written)) return std::nullopt;
    if (!addToUsersList(heldEnv, usersFolder, prepared, written)) return std::nullopt;
    return written;
}

std::optional<std::vector<std::string>> importHistory(Env& env, std::string_view usersFolder,
                                                      VisitSource& source,
                                                      const ImportRequest& request,
                                                      const LocalTimeZone& zone,
                                                      PreparedImport* preparedOut) {
    auto prepared = prepareImport(env, source, request, zone);
    if (!prepared) return std::nullopt;
    if (preparedOut != nullptr) *preparedOut = *prepared;
    const std::vector<std::string> existing = existingImportUsers(env, usersFolder, *prepared);
    if (!existing.empty() && !request.replace) {
        std::string names;
        for (const std::string& n : existing) names += (names.empty() ? "" : ", ") + n;
        env.dialogs.message("L'utilisateur " + names +
                                std::string(" existe déjà : il n'a pas été remplacé (--replace "
                                            "pour le remplacer)."_cp),
                            Icon::Error, kImportTitle);
        return std::nullopt;
    }
    return writeImport(env, usersFolder, *prepared);
}

}  // namespace tovik
