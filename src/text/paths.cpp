#include "text/paths.h"

#include <algorithm>

namespace tovik {

namespace {
std::size_t lastSeparator(std::string_view path) {
    return path.find_last_of("\\/");
}
}  // namespace

std::string joinPath(std::string_view folder, std::string_view name) {
    std::string out(folder);
    out += '\\';
    out += name;
    return out;
}

std::string folderPart(std::string_view path) {
    auto pos = lastSeparator(path);
    return pos == std::string_view::npos ? std::string() : std::string(path.substr(0, pos));
}

std::string namePart(std::string_view path) {
    auto pos = lastSeparator(path);
    return std::string(pos == std::string_view::npos ? path : path.substr(pos + 1));
}

std::string shownPaths(std::string_view text) {
    std::string shown(text);
#ifndef _WIN32
    std::replace(shown.begin(), shown.end(), '\\', '/');
#endif
    return shown;
}

}  // namespace tovik
