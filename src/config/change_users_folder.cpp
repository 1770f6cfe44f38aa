#include "config/change_users_folder.h"

#include <algorithm>
#include <utility>

#include "config/config_file.h"
#include "config/read_folder_section.h"
#include "config/save_folder_in_config.h"
#include "text/cp1252.h"
#include "text/paths.h"
#include "text/text.h"

namespace tovik {

namespace {

constexpr std::string_view kPrompt = "Sélectionner un dossier :"_cp;
constexpr std::string_view kRefusedTitle = "Sélection d'un dossier"_cp;
constexpr std::string_view kRefused = "La sélection est impossible !\r\n\r\n"_cp;
constexpr std::string_view kNetworkHint =
    "Vérifiez que vous avez les droits\r\n"
    "ou que le dossier n'est pas en lecture seule."_cp;
constexpr int kMaxProbeNames = 1000;

void sayRefused(Dialogs& dialogs, std::string_view path) {
    std::string text(kRefused);
    if (path.starts_with("\\\\")) text += kNetworkHint;
    dialogs.message(text, Icon::Warning, kRefusedTitle);
}

// The root of a drive (D:\) stands for the drive itself (D:).
void dropDriveRootSeparator(std::string& path) {
    if (path.size() == 3 && path[1] == ':' && isPathSeparator(path[2])) path.pop_back();
}

// A folder as tovik.ini will hold it: the host's absolute form with "/" only, the drive and network
// forms with "\" only, one separator at a time (a network path keeps its leading two), none at the
// end. A chooser or a command line joining "/" to a Windows path, or doubling a separator, would
// otherwise save a folder that the next start refuses.
std::string normalisedFolder(std::string path) {
    const bool host = path.starts_with('/');
    const char separator = host ? '/' : '\\';
    std::replace(path.begin(), path.end(), host ? '\\' : '/', separator);
    const std::size_t keep = !host && path.starts_with("\\\\") ? 2 : 1;
    std::string result;
    for (char c : path)
        if (c != separator || result.size() < keep || result.back() != separator) result += c;
    if (result.size() > keep && result.back() == separator) result.pop_back();
    return result;
}

std::string probeName(int n) {
    return n == 0 ? "test.tst" : "test" + std::to_string(n) + ".tst";
}

}  // namespace

bool folderWriteTest(FileSystem& fs, std::string_view folder) {
    for (int n = 0; n < kMaxProbeNames; ++n) {
        const std::string probe = joinPath(folder, probeName(n));
        if (fs.fileExists(probe) || fs.folderExists(probe)) continue;
        Opened<OutputFile> out = fs.openWrite(probe, WriteMode::Truncate);
        if (!out.file) return false;
        bool closed = out.file->close();
        bool removed = fs.removeFile(probe).ok();
        return closed && removed;
    }
    return false;
}

FolderChangeResult changeUsersFolder(Env& env, Config& config, bool save) {
    std::string path = env.dialogs.chooseFolder(kPrompt);
    path.erase(std::min(path.find('\0'), path.size()));
    if (path.empty()) return {FolderChange::Cancelled, config.savePathUsers};
    path = normalisedFolder(std::move(path));
    dropDriveRootSeparator(path);

    if (!folderWriteTest(env.fs, path)) {
        sayRefused(env.dialogs, path);
        return {FolderChange::Refused, config.savePathUsers};
    }
    if (path == config.savePathUsers) return {FolderChange::Unchanged, config.savePathUsers};

    // Saved only when the next start would accept it back.
    if (save && resolveFolder(path, kModeAbsolute, {}) != path) {
        sayRefused(env.dialogs, path);
        return {FolderChange::Refused, config.savePathUsers};
    }
    std::string oldFolder = std::exchange(config.savePathUsers, path);
    if (save && !saveFolderInConfig(env, config)) {
        config.savePathUsers = std::move(oldFolder);
        sayRefused(env.dialogs, path);
        return {FolderChange::Refused, config.savePathUsers};
    }
    return {FolderChange::Changed, config.savePathUsers};
}

}  // namespace tovik
