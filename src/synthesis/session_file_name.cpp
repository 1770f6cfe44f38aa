#include "synthesis/session_file_name.h"

#include <algorithm>

namespace tovik {

namespace {

// Characters picked by position; a short text gives a shorter piece.
std::string_view left(std::string_view s, std::size_t n) {
    return s.substr(0, n);
}
std::string_view right(std::string_view s, std::size_t n) {
    return s.substr(s.size() - std::min(n, s.size()));
}
// `n` characters from the 1-based position `start`.
std::string_view mid(std::string_view s, std::size_t start, std::size_t n) {
    return start - 1 < s.size() ? s.substr(start - 1, n) : std::string_view();
}

bool canStandInFileName(char c) {
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return false;
    return std::string_view("\\/:*?\"<>|").find(c) == std::string_view::npos;
}

}  // namespace

std::optional<std::string> sessionFileName(std::string_view user, std::string_view sessionLine,
                                           std::string_view infix, std::string_view extension) {
    std::size_t space = sessionLine.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    std::string_view date = sessionLine.substr(0, space);
    std::string_view time = sessionLine.substr(space + 1);

    std::string picked;
    picked += right(date, 2);
    picked += mid(date, 4, 2);
    picked += left(date, 2);
    picked += '_';
    picked += left(time, 2);
    picked += mid(time, 4, 2);
    picked += right(time, 2);
    if (!std::all_of(picked.begin(), picked.end(), canStandInFileName)) return std::nullopt;
    // The user's name is that of the user's own folder; a separator in it would still lead the
    // file elsewhere.
    if (user.find_first_of("\\/") != std::string_view::npos) return std::nullopt;
    return std::string(user) + std::string(infix) + picked + std::string(extension);
}

}  // namespace tovik
