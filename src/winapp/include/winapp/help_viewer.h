// The compiled help, shown by the system's HTML Help viewer at its contents page.
#pragma once

#include <string>

namespace tovik {

// `nativePath` is the help file's path as the host writes it (UTF-8). The viewer's library is
// loaded on first use, so the program needs no import library of it; false when it cannot be
// loaded or does not open the file.
bool openHtmlHelp(const std::string& nativePath);

}  // namespace tovik
