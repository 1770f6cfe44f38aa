#include "run/program_folder.h"

#include <memory>
#include <string_view>
#include <vector>

#include "text/cp1252.h"
#include "text/paths.h"

namespace tovik {

namespace {

constexpr std::string_view kEnginesFolder = "Moteurs";
constexpr std::string_view kShippedFiles[] = {"pub.txt", "Lisezmoi.txt"};

std::string withoutTrailingSlashes(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

// Host folders are joined with "/": they are the host's own paths, as a folder from the command
// line is.
std::string hostJoin(const std::string& folder, std::string_view name) {
    return (folder == "/" ? std::string() : folder) + "/" + std::string(name);
}

// XDG_DATA_HOME when it is set to an absolute folder (the XDG rule: anything else is ignored),
// else HOME/.local/share.
std::optional<std::string> dataHome(const ProgramFolderSources& sources) {
    if (sources.xdgDataHome && sources.xdgDataHome->starts_with('/'))
        return withoutTrailingSlashes(*sources.xdgDataHome);
    if (sources.home && !sources.home->empty())
        return hostJoin(withoutTrailingSlashes(*sources.home), ".local/share");
    return std::nullopt;
}

FsStatus copyFile(FileSystem& fs, const std::string& from, const std::string& to) {
    std::string bytes;
    if (FsStatus status = fs.readAll(from, bytes); !status.ok()) return status;
    return fs.writeAll(to, bytes);
}

// Creates the folder and whichever of its parents are missing, from the deepest one that exists:
// the levels above it may not be folders one can look at (the server of \\server\share\...).
bool createFolderLevels(FileSystem& fs, const std::string& folder) {
    if (fs.folderExists(folder)) return true;
    const std::string parent = folderPart(folder);
    if (!parent.empty() && parent != folder && !createFolderLevels(fs, parent)) return false;
    return fs.createFolder(folder).ok();
}

// Whether a file can be created in the folder: a test file made, then removed.
bool canCreateFileIn(FileSystem& fs, const std::string& folder) {
    const std::string probe = joinPath(folder, "tovik-at-essai-" + fs.uniqueToken() + ".tmp");
    Opened<OutputFile> opened = fs.openWrite(probe, WriteMode::CreateNew);
    if (!opened.file) return false;
    const bool written = opened.file->close();
    opened.file.reset();
    static_cast<void>(fs.removeFile(probe));
    return written;
}

ProgramFolder portableFolder(const std::string& folder) {
    return {folder, joinPath(folder, "aide"), {}};
}

// The folder given with --program-dir, or the refusal of an executable's folder that a
// Windows-1252 path cannot name: true when `choice` is decided; otherwise `executableFolder` is
// the executable's folder as the program's paths write it.
bool decidedBeforeTheExecutable(const std::optional<std::string>& programDirOption,
                                const std::string& nativeExecutableFolder,
                                ProgramFolderChoice& choice, std::string& executableFolder) {
    if (programDirOption) {
        choice.folder = portableFolder(*programDirOption);
        return true;
    }
    if (fromUtf8(nativeExecutableFolder, executableFolder)) return false;
    choice.error = ProgramFolderError::NotRepresentable;
    choice.nativeFolder = nativeExecutableFolder;
    return true;
}

}  // namespace

ProgramFolderChoice chooseProgramFolder(const FileSystem& fs, const ProgramFolderSources& sources) {
    ProgramFolderChoice choice;
    std::string executableFolder;
    if (decidedBeforeTheExecutable(sources.programDirOption, sources.executableFolder, choice,
                                   executableFolder))
        return choice;
    if (fs.folderExists(joinPath(executableFolder, kEnginesFolder))) {
        choice.folder = portableFolder(executableFolder);
        return choice;
    }

    const std::optional<std::string> home = dataHome(sources);
    if (!home) {
        choice.error = ProgramFolderError::NoDataHome;
        return choice;
    }
    const std::string nativeProgramDir = hostJoin(*home, "tovik-at");
    if (!fromUtf8(nativeProgramDir, choice.folder.programDir)) {
        choice.error = ProgramFolderError::NotRepresentable;
        choice.nativeFolder = nativeProgramDir;
        return choice;
    }
    // bin/ and share/ are siblings under the installation prefix.
    std::string prefix = folderPart(withoutTrailingSlashes(executableFolder));
    choice.folder.shippedDir = hostJoin(prefix.empty() ? "/" : prefix, "share/tovik-at");
    choice.folder.helpFolder = choice.folder.shippedDir + "/aide";
    return choice;
}

ProgramFolderChoice chooseWindowsProgramFolder(FileSystem& fs,
                                               const WindowsFolderSources& sources) {
    ProgramFolderChoice choice;
    std::string executableFolder;
    if (decidedBeforeTheExecutable(sources.programDirOption, sources.executableFolder, choice,
                                   executableFolder))
        return choice;
    if (!fs.folderExists(joinPath(executableFolder, kEnginesFolder))) {
        choice.error = ProgramFolderError::NoEngines;
        choice.nativeFolder = sources.executableFolder;
        return choice;
    }
    choice.folder = portableFolder(executableFolder);
    if (!sources.appData || sources.appData->empty() || canCreateFileIn(fs, executableFolder))
        return choice;
    std::string appData = *sources.appData;
    while (appData.size() > 1 && isPathSeparator(appData.back())) appData.pop_back();
    const std::string nativeProgramDir = appData + "\\tovik-at";
    std::string programDir;
    if (!fromUtf8(nativeProgramDir, programDir)) {
        choice.error = ProgramFolderError::NotRepresentable;
        choice.nativeFolder = nativeProgramDir;
        return choice;
    }
    choice.folder.programDir = programDir;
    choice.folder.shippedDir = executableFolder;
    return choice;
}

void prepareProgramFolder(Env& env, const ProgramFolder& folder) {
    if (!folder.installed()) return;
    FileSystem& fs = env.fs;
    std::vector<std::string> failed;
    if (!createFolderLevels(fs, folder.programDir)) {
        failed.push_back(folder.programDir);
    } else {
        const std::string engines = joinPath(folder.programDir, kEnginesFolder);
        if (!fs.folderExists(engines)) {
            const std::string shippedEngines = joinPath(folder.shippedDir, kEnginesFolder);
            std::vector<std::string> names;
            if (!fs.listFiles(shippedEngines, names).ok() || !fs.createFolder(engines).ok()) {
                failed.push_back(engines);
            } else {
                for (const std::string& name : names)
                    if (!copyFile(fs, joinPath(shippedEngines, name), joinPath(engines, name)).ok())
                        failed.push_back(joinPath(engines, name));
            }
        }
        for (std::string_view name : kShippedFiles) {
            const std::string target = joinPath(folder.programDir, name);
            if (!fs.fileExists(target) &&
                !copyFile(fs, joinPath(folder.shippedDir, name), target).ok())
                failed.push_back(target);
        }
    }
    if (failed.empty()) return;
    std::string text =
        std::string("Le dossier du programme n'a pas pu être préparé à partir de "_cp) +
        folder.shippedDir + " :";
    for (const std::string& path : failed) text += "\r\n" + path;
    env.dialogs.message(text, Icon::Warning, "");
}

}  // namespace tovik
