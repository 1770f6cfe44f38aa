// Logical paths: Windows-1252 texts joined with a backslash, as the logic shows and writes them.
// A folder that came from the host (dialog, command line, tovik.ini) may hold "/", which counts
// as a separator too wherever a path is taken apart.
#pragma once

#include <string>
#include <string_view>

namespace tovik {

inline bool isPathSeparator(char c) {
    return c == '\\' || c == '/';
}

// folder & "\" & name.
std::string joinPath(std::string_view folder, std::string_view name);
// The text before the last separator (empty when there is none).
std::string folderPart(std::string_view path);
// The text after the last separator (the whole path when there is none).
std::string namePart(std::string_view path);

// A text holding paths, as the operator is shown it (message boxes, the folder box, the report):
// where the host's separator is "/", each "\" the program joined shows as "/". The files the
// program writes for other programs keep the logical form.
std::string shownPaths(std::string_view text);

}  // namespace tovik
