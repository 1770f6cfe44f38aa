// The compiled help, shown by the system's HTML Help viewer at its contents page.
#pragma once

#include <string>

namespace tovik {

enum class HelpShown {
    Shown,
    NoViewer,   // hhctrl.ocx, the viewer's library, cannot be loaded
    NotOpened,  // the viewer did not open the file
};

// `nativePath` is the help file's path as the host writes it (UTF-8). The viewer's library is
// loaded on first use, so the program needs no import library of it.
HelpShown openHtmlHelp(const std::string& nativePath);

// What the operator is told when the help cannot be shown: why, the help file's full path
// (Windows-1252, as the program shows paths) and how to open it without this program.
std::string helpNotShownText(HelpShown why, const std::string& helpFile);

}  // namespace tovik
