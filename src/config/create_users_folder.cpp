/*
 * Creates the users folder one level at a time, starting after its first level, and reports the
 * outcome in message boxes. walkLevels checks each prefix of the path that ends at a separator,
 * creating it when missing, and then the whole path. createUsersFolder turns the outcome into a
 * message, into silence, or into the fallback. The fallback may change config.savePathUsers to the
 * program's Users folder.
 */
#include "config/create_users_folder.h"

#include <string>

#include "text/cp1252.h"
#include "text/paths.h"
#include "text/text.h"

namespace tovik {

namespace {

constexpr std::string_view kTitle = "Dossier des utilisateurs";
constexpr std::string_view kCreated = "Le dossier des utilisateurs : ";
constexpr std::string_view kDefaultCreated = "Le dossier des utilisateurs par défaut : "_cp;
constexpr std::string_view kWasCreated = "a été créé"_cp;
constexpr std::string_view kCannotCreate =
    "Le disque de sauvegarde des utilisateurs (précisé dans Trace.ini)\r\n"
    "n'existe pas ou n'est pas spécifié. Les traces des utilisateurs seront\r\n"
    "donc sauvegardées dans le répertoire par défaut :\r\n"
    "\r\n"
    "Répertoire_de_l'application\\Users"_cp;

constexpr std::string_view kSeparators = "\\/";

void sayCreated(Dialogs& dialogs, std::string_view intro, std::string_view folder) {
    std::string text(intro);
    text += folder;
    text += kCrLf;
    text += kWasCreated;
    dialogs.message(text, Icon::Information, kTitle);
}

// Where the first level (drive, server or host root) ends: the first separator, from the third
// character on for a network path; npos when there is none.
std::size_t firstLevelEnd(std::string_view folder) {
    // Example: D:\a\b gives 2, and \\srv\share\x gives 5, so the share is the first level walked.
    return folder.find_first_of(kSeparators, folder.starts_with("\\\\") ? 2 : 0);
}

enum class Walk { Failed, Existed, Created };

Walk walkLevels(FileSystem& fs, std::string_view folder, std::size_t from) {
    bool created = false;
    // Example for D:\a\b with from 2: the level D:\a is checked, then D:\a\b. A folder with no
    // separator after its first level is checked only as a whole.
    for (std::size_t end = from;;) {
        end = folder.find_first_of(kSeparators, end + 1);
        std::string_view level = folder.substr(0, end);
        // This flag is reset on each level, so only the last level, the folder itself, decides
        // between Created and Existed.
        created = false;
        if (!fs.folderExists(level)) {
            // A failed creation stops the walk at once. Any levels created before it stay.
            if (!fs.createFolder(level).ok()) return Walk::Failed;
            created = true;
        }
        if (end == std::string_view::npos) break;
    }
    return created ? Walk::Created : Walk::Existed;
}

void fallBackOnDefault(Env& env, Config& config) {
    env.dialogs.beep();
    env.dialogs.message(kCannotCreate, Icon::None, {});
    // The default replaces the configured folder even when creating it fails. A message appears
    // only when the folder was really created.
    config.savePathUsers = joinPath(config.programDir, "Users");
    if (!env.fs.folderExists(config.savePathUsers) &&
        env.fs.createFolder(config.savePathUsers).ok())
        sayCreated(env.dialogs, kDefaultCreated, config.savePathUsers);
}

}  // namespace

void createUsersFolder(Env& env, Config& config, std::string_view folder) {
    std::size_t from = firstLevelEnd(folder);
    // A folder with no separator at all is left alone: nothing is created and nothing is said.
    if (from == std::string_view::npos) return;
    switch (walkLevels(env.fs, folder, from)) {
        case Walk::Created:
            sayCreated(env.dialogs, kCreated, folder);
            break;
        case Walk::Existed:
            break;
        case Walk::Failed:
            fallBackOnDefault(env, config);
            break;
    }
}

}  // namespace tovik
