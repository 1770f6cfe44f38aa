// Reading the engine definition files of <program's folder>\Moteurs.
#pragma once

#include <string>
#include <string_view>

#include "engines/engine_definitions.h"
#include "platform/env.h"
#include "platform/file_system.h"

namespace tovik {

// Sets folderPath, empties the ten lists, then reads every file of the folder whose name begins
// with "Moteur_" (without regard to case), in ascending byte order of names. A missing folder or
// a file that cannot be read adds nothing; no message is shown.
void loadEngines(Env& env, const std::string& programDir, EngineDefinitions& engines);

// Appends the definition lines of one file to the lists; adds nothing when the file cannot be
// read.
void readEngineFile(const FileSystem& fs, std::string_view path, EngineDefinitions& engines);

}  // namespace tovik
