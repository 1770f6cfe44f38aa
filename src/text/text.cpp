#include "text/text.h"

#include <algorithm>
#include <array>
#include <cstring>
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

// Every character folds to itself or is the upper case of what it folds to: a folded character
// stands for at most two characters.
constexpr bool foldsInPairs() {
    for (int c = 0; c < 256; ++c) {
        const unsigned char folded = kLower[c];
        if (c != folded && c != kUpper[folded]) return false;
    }
    return true;
}
static_assert(foldsInPairs());

// Where `c` next stands in `hay` from `from` on, before `end`; `end` when nowhere.
std::size_t nextByte(std::string_view hay, char c, std::size_t from, std::size_t end) {
    const void* p = std::memchr(hay.data() + from, c, end - from);
    return p ? static_cast<std::size_t>(static_cast<const char*>(p) - hay.data()) : end;
}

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
    const std::size_t end = hay.size() - needle.size() + 1;  // past the last place a match starts
    if (from >= end) return std::string_view::npos;
    // The first character has at most two forms: each is found with memchr, and only there is
    // the rest compared.
    const char lower = foldCase(needle[0]);
    const char upper = upperCase(lower);
    std::size_t atLower = nextByte(hay, lower, from, end);
    std::size_t atUpper = lower == upper ? end : nextByte(hay, upper, from, end);
    for (;;) {
        const std::size_t i = std::min(atLower, atUpper);
        if (i == end) return std::string_view::npos;
        if (equalsNoCase(hay.substr(i + 1, needle.size() - 1), needle.substr(1))) return i;
        if (i == atLower)
            atLower = nextByte(hay, lower, i + 1, end);
        else
            atUpper = nextByte(hay, upper, i + 1, end);
    }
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
