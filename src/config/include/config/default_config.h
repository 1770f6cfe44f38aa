// The default tovik.ini, written when the file cannot be opened at start-up.
#pragma once

#include <string>
#include <string_view>

#include "config/config.h"
#include "platform/file_system.h"
#include "text/cp1252.h"

namespace tovik {

inline constexpr std::string_view kDefaultModelLine = "NOM=modele_defaut.txt";
inline constexpr std::string_view kDefaultTraceMode = "Intermédiaire"_cp;

// The 26 lines of the default file, each ended by CR LF, with the current values of `config`
// (at start-up, the defaults).
std::string defaultConfigText(const Config& config);

// Creates or empties tovik.ini in the program's folder and writes the default text into it.
// False when the file could not be written whole.
[[nodiscard]] bool writeDefaultConfig(FileSystem& fs, const Config& config);

}  // namespace tovik
