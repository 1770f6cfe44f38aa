// Where tovik.ini lies and the section headers its reader recognises.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "config/config.h"

namespace tovik {

inline constexpr std::string_view kConfigFileName = "tovik.ini";

// The nine headers the reader recognises, compared exactly. [ARCHIVAGE_SEANCE] belongs to TOVIK
// alone and is not among them.
inline constexpr std::array<std::string_view, 9> kConfigHeaders = {
    "[PASSWORD]", "[ACCES_GESTION]", "[SAVEPAGE]",   "[RELOADPAGE]", "[SAVE_PATH_USERS]",
    "[PUB_PATH]", "[STARTING_URL]",  "[TRACE_MODE]", "[MODELE]"};

inline constexpr std::string_view kModeAbsolute = "MODE=ABSOLUTE";
inline constexpr std::string_view kModeRelative = "MODE=RELATIVE";
inline constexpr std::string_view kFolderKey = "REPERTOIRE=";

// <program's folder>\tovik.ini
std::string configFilePath(const Config& config);

[[nodiscard]] bool isConfigHeader(std::string_view item);

}  // namespace tovik
