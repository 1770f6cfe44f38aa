// Small text operations on Windows-1252 byte strings, with the comparison rules of the system:
// exact unless said otherwise, "without regard to case" folding ASCII and the accented letters of
// Windows-1252, trimming that removes spaces only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tovik {

inline constexpr std::string_view kCrLf = "\r\n";

// Lower case of one Windows-1252 character (A-Z, À-Þ except ×, Š, Œ, Ž, Ÿ).
char foldCase(char c);
// Upper case of one Windows-1252 character (the inverse of foldCase).
char upperCase(char c);
std::string toLower(std::string_view s);
std::string toUpper(std::string_view s);

[[nodiscard]] bool equalsNoCase(std::string_view a, std::string_view b);
// Position of the first occurrence of `needle` in `hay` at or after `from`, without regard to
// case; npos when absent. An empty needle is never found (nothing is found in an empty text).
std::size_t findNoCase(std::string_view hay, std::string_view needle, std::size_t from = 0);
[[nodiscard]] bool containsNoCase(std::string_view hay, std::string_view needle);

// Spaces only, as the trimming of the system does.
std::string_view trimSpaces(std::string_view s);
std::string_view trimRightSpaces(std::string_view s);

[[nodiscard]] bool startsWith(std::string_view s, std::string_view prefix);
[[nodiscard]] bool endsWith(std::string_view s, std::string_view suffix);
[[nodiscard]] bool contains(std::string_view s, std::string_view part);

// Replaces every occurrence of `from` (one character) by `to`.
std::string replaceChar(std::string_view s, char from, char to);

// A number field of a trace layout: an optional sign and decimal digits that fit the type;
// anything else is nullopt (the callers read it as 0).
std::optional<std::int32_t> parseInt32(std::string_view s);
std::optional<std::int16_t> parseInt16(std::string_view s);

// Splits at CR LF; a last piece without a line end is kept.
template <typename F>
void forEachCrLfLine(std::string_view text, F&& f) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(kCrLf, start);
        if (end == std::string_view::npos) {
            f(text.substr(start));
            return;
        }
        f(text.substr(start, end - start));
        start = end + 2;
    }
}

}  // namespace tovik
