#include "text/text.h"

#include <array>
#include <limits>

namespace tovik {

namespace {

constexpr unsigned char kUpperScaron = 0x8A, kLowerScaron = 0x9A, kUpperOe = 0x8C, kLowerOe = 0x9C,
                        kUpperZcaron = 0x8E, kLowerZcaron = 0x9E, kUpperYdiaeresis = 0x9F,
                        kLowerYdiaeresis = 0xFF;

constexpr std::array<unsigned char, 256> makeLower() {
    std::array<unsigned char, 256> t{};
    for (int i = 0; i < 256; ++i) t[i] = static_cast<unsigned char>(i);
    for (int i = 'A'; i <= 'Z'; ++i) t[i] = static_cast<unsigned char>(i + 32);
    for (int i = 0xC0; i <= 0xDE; ++i)
        if (i != 0xD7) t[i] = static_cast<unsigned char>(i + 32);
    t[kUpperScaron] = kLowerScaron;
    t[kUpperOe] = kLowerOe;
    t[kUpperZcaron] = kLowerZcaron;
    t[kUpperYdiaeresis] = kLowerYdiaeresis;
    return t;
}

constexpr std::array<unsigned char, 256> makeUpper() {
    std::array<unsigned char, 256> t{};
    for (int i = 0; i < 256; ++i) t[i] = static_cast<unsigned char>(i);
    for (int i = 'a'; i <= 'z'; ++i) t[i] = static_cast<unsigned char>(i - 32);
    for (int i = 0xE0; i <= 0xFE; ++i)
        if (i != 0xF7) t[i] = static_cast<unsigned char>(i - 32);
    t[kLowerScaron] = kUpperScaron;
    t[kLowerOe] = kUpperOe;
    t[kLowerZcaron] = kUpperZcaron;
    t[kLowerYdiaeresis] = kUpperYdiaeresis;
    return t;
}

constexpr auto kLower = makeLower();
constexpr auto kUpper = makeUpper();

template <typename T>
std::optional<T> parseInt(std::string_view s) {
    if (s.empty()) return std::nullopt;
    std::size_t i = 0;
    bool negative = false;
    if (s[0] == '+' || s[0] == '-') {
        negative = s[0] == '-';
        i = 1;
    }
    if (i == s.size()) return std::nullopt;
    long long value = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return std::nullopt;
        value = value * 10 + (s[i] - '0');
        if (value > 1LL << 40) return std::nullopt;
    }
    if (negative) value = -value;
    if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
        return std::nullopt;
    return static_cast<T>(value);
}

}  // namespace

char foldCase(char c) {
    return static_cast<char>(kLower[static_cast<unsigned char>(c)]);
}
char upperCase(char c) {
    return static_cast<char>(kUpper[static_cast<unsigned char>(c)]);
}

std::string toLower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = foldCase(c);
    return out;
}

std::string toUpper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = upperCase(c);
    return out;
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (foldCase(a[i]) != foldCase(b[i])) return false;
    return true;
}

std::size_t findNoCase(std::string_view hay, std::string_view needle, std::size_t from) {
    if (needle.empty() || needle.size() > hay.size()) return std::string_view::npos;
    const char first = foldCase(needle[0]);
    for (std::size_t i = from; i + needle.size() <= hay.size(); ++i) {
        if (foldCase(hay[i]) != first) continue;
        std::size_t k = 1;
        while (k < needle.size() && foldCase(hay[i + k]) == foldCase(needle[k])) ++k;
        if (k == needle.size()) return i;
    }
    return std::string_view::npos;
}

bool containsNoCase(std::string_view hay, std::string_view needle) {
    return findNoCase(hay, needle) != std::string_view::npos;
}

std::string_view trimSpaces(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && s[b] == ' ') ++b;
    while (e > b && s[e - 1] == ' ') --e;
    return s.substr(b, e - b);
}

std::string_view trimRightSpaces(std::string_view s) {
    std::size_t e = s.size();
    while (e > 0 && s[e - 1] == ' ') --e;
    return s.substr(0, e);
}

bool startsWith(std::string_view s, std::string_view prefix) {
    return s.starts_with(prefix);
}
bool endsWith(std::string_view s, std::string_view suffix) {
    return s.ends_with(suffix);
}
bool contains(std::string_view s, std::string_view part) {
    return s.find(part) != std::string_view::npos;
}

std::string replaceChar(std::string_view s, char from, char to) {
    std::string out(s);
    for (char& c : out)
        if (c == from) c = to;
    return out;
}

std::optional<std::int32_t> parseInt32(std::string_view s) {
    return parseInt<std::int32_t>(s);
}
std::optional<std::int16_t> parseInt16(std::string_view s) {
    return parseInt<std::int16_t>(s);
}

}  // namespace tovik
