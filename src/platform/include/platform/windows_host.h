// What Windows tells a program about where it runs, as UTF-8 texts like every host text the
// start-up reads. Built on Windows only.
#pragma once

#include <optional>
#include <string>

namespace tovik {

// The folder of the running executable; nullopt when Windows does not give it, or gives a name
// that no UTF-8 text can hold.
std::optional<std::string> runningExecutableFolder();

// An environment variable, read as UTF-16 whatever the ANSI code page; nullopt when it is not set.
std::optional<std::string> environmentText(const wchar_t* name);

}  // namespace tovik
