// The folders the host gives the command line, as UTF-8 texts like its arguments. One source file
// per host, chosen by the build.
#pragma once

#include <optional>
#include <string>

#include "cli/cli_options.h"
#include "platform/file_system.h"
#include "run/program_folder.h"

namespace tovik {

// The folder of the running executable (the program's folder when it is a portable one, see
// run/program_folder.h).
std::string executableFolder();

// The current folder, the host's separator and, on Windows, the current folder of each drive.
CliHost cliHost();

// The program folder by the host's rule (see run/program_folder.h), from its environment.
ProgramFolderChoice hostProgramFolder(FileSystem& fs, const std::string& executableFolder,
                                      const std::optional<std::string>& programDirOption);

}  // namespace tovik
