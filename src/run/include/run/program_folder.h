// Where the program's folder is (tovik.ini, pub.txt, Moteurs/) and where the help file is, for
// every front end. On POSIX a folder whose executable sits beside Moteurs/ is a portable program
// folder (the build tree, a copy); otherwise the program is installed (bin/ beside share/tovik-at/)
// and each user gets a program folder of their own in the XDG data folder, seeded from
// share/tovik-at/. On Windows the program is always the unpacked folder of the zip: the
// executable's folder, or a folder of the user's under %APPDATA% when that one cannot be written.
#pragma once

#include <optional>
#include <string>

#include "platform/env.h"
#include "platform/file_system.h"

namespace tovik {

// What the decision is taken from, as the host gives it (native texts, UTF-8 on POSIX).
struct ProgramFolderSources {
    std::string executableFolder;
    std::optional<std::string> programDirOption;  // --program-dir, already Windows-1252
    std::optional<std::string> xdgDataHome;       // the environment's XDG_DATA_HOME
    std::optional<std::string> home;              // the environment's HOME
};

struct ProgramFolder {
    std::string programDir;  // tovik.ini, pub.txt, Moteurs/, Lisezmoi.txt
    std::string helpFolder;  // the folder of tovik-at.chm
    std::string shippedDir;  // installed only: the shared data that seeds programDir
    bool installed() const { return !shippedDir.empty(); }
};

enum class ProgramFolderError {
    None,
    NotRepresentable,  // `nativeFolder` holds a character that Windows-1252 lacks
    NoDataHome,        // installed, and neither XDG_DATA_HOME nor HOME is set
    NoEngines,         // Windows: no Moteurs\ beside the executable (taken out of its folder)
};

struct ProgramFolderChoice {
    ProgramFolder folder;  // Windows-1252 texts; meaningful when error is None
    ProgramFolderError error = ProgramFolderError::None;
    std::string nativeFolder;  // the folder the error is about
};

// The option wins; then a portable program folder; then the installed layout.
ProgramFolderChoice chooseProgramFolder(const FileSystem& fs, const ProgramFolderSources& sources);

// What the decision is taken from on Windows, as the host gives it (UTF-8 texts).
struct WindowsFolderSources {
    std::string executableFolder;
    std::optional<std::string> programDirOption;  // --program-dir, already Windows-1252
    std::optional<std::string> appData;           // the environment's APPDATA
};

// The option wins. Otherwise the executable must sit beside Moteurs\ (NoEngines when it was taken
// out of its folder); its folder is the program folder when a file can be created there, else
// %APPDATA%\tovik-at, seeded from the executable's folder, which keeps the help. Without APPDATA
// the executable's folder stays the program folder, and writing tovik.ini reports its failure.
// Creates and removes one test file in the executable's folder.
ProgramFolderChoice chooseWindowsProgramFolder(FileSystem& fs, const WindowsFolderSources& sources);

// Installed: makes the user's program folder on first start and copies into it, when missing,
// the shipped Moteurs/ (as a whole), pub.txt and Lisezmoi.txt, so the operator can edit them.
// A copy that fails is shown in a box; start-up then goes on with what is there.
void prepareProgramFolder(Env& env, const ProgramFolder& folder);

}  // namespace tovik
