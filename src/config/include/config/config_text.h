// The configuration text: the recognised items of tovik.ini, one a line, each ended by CR LF.
// The section readers take it by reference, positioned just after their header, and remove from
// its front the lines they consume.
#pragma once

#include <string>
#include <string_view>

#include "config/config.h"
#include "platform/env.h"

namespace tovik {

// Reads tovik.ini item by item and keeps the recognised items. When the file cannot be opened,
// says so, writes the default file and reads that; when the default file cannot be written or the
// file cannot be read through, reads the default text from memory. Appends a [MODELE] section to
// the file when the text has none.
std::string readConfigText(Env& env, const Config& config);

// Line access to a configuration text.
[[nodiscard]] bool holdsLineEnd(std::string_view text);
// The text up to the first CR LF (the whole text when there is none).
std::string_view firstLine(std::string_view text);
// Removes the first line and its CR LF (the whole text when there is no CR LF).
void consumeLine(std::string_view& text);

}  // namespace tovik
