// Start-up of the windowed program: one copy at a time, then the configuration, the advertisement
// filter and the engine definitions, then the main window.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/main_window.h"
#include "app/single_instance.h"
#include "presenter/help_command.h"
#include "run/program.h"
#include "run/program_folder.h"

namespace tovik {

// The program's folder and the help folder of this executable (see run/program_folder.h).
ProgramFolderChoice programFolder(const FileSystem& fs);

// Runs start-up; the main window, shown, or null when the program must end (another copy runs,
// or the configuration ended it). Program.config.programDir must be set.
std::unique_ptr<MainWindow> startWindowedProgram(Program& program, SingleInstance& instance,
                                                 HelpViewer helpViewer);

}  // namespace tovik
