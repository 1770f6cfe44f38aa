// Texts of the program put into an SVG file: Windows-1252 turned into UTF-8, the five characters
// of the markup escaped. Page titles and addresses come from outside, so nothing may pass as
// markup.
#pragma once

#include <string>
#include <string_view>

namespace tovik {

// Control characters, which XML 1.0 does not allow, become spaces (line ends included).
std::string xmlText(std::string_view cp1252);

}  // namespace tovik
