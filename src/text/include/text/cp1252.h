// Windows-1252 texts. Inside the core every text is a std::string of Windows-1252 bytes, so that
// one character is one byte and positional rules (Left, Mid, "characters 4 and 5") hold exactly.
// Conversion to UTF-8 happens only at the edges (widgets, console, native file names).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tovik {

namespace cp1252_detail {

// Unicode code points of the bytes 0x80..0x9F; 0 where Windows-1252 has no character.
inline constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The Windows-1252 byte of a code point, or -1 when the code page lacks it.
constexpr int byteOf(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] != 0 && kHighControls[i] == cp) return static_cast<int>(0x80 + i);
    return -1;
}

template <std::size_t N>
struct Utf8Literal {
    char bytes[N]{};
    constexpr Utf8Literal(const char (&s)[N]) {
        for (std::size_t i = 0; i < N; ++i) bytes[i] = s[i];
    }
};

template <std::size_t N>
struct Converted {
    char bytes[N]{};
    std::size_t size = 0;
};

// Decodes the UTF-8 sequence at `text[i]`, moving `i` past it; false when it is not valid UTF-8.
constexpr bool decodeUtf8(std::string_view text, std::size_t& i, char32_t& cp) {
    auto b = static_cast<unsigned char>(text[i]);
    int extra = 0;
    if (b < 0x80) {
        cp = b;
    } else if ((b & 0xE0) == 0xC0) {
        cp = b & 0x1F;
        extra = 1;
    } else if ((b & 0xF0) == 0xE0) {
        cp = b & 0x0F;
        extra = 2;
    } else if ((b & 0xF8) == 0xF0) {
        cp = b & 0x07;
        extra = 3;
    } else {
        return false;
    }
    if (i + extra >= text.size() && extra > 0) return false;
    for (int k = 1; k <= extra; ++k) {
        auto c = static_cast<unsigned char>(text[i + k]);
        if ((c & 0xC0) != 0x80) return false;
        cp = (cp << 6) | (c & 0x3F);
    }
    i += 1 + extra;
    return true;
}

template <std::size_t N>
consteval Converted<N> convert(const Utf8Literal<N>& in) {
    Converted<N> out;
    const std::string_view text(in.bytes, N - 1);
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t cp = 0;
        if (!decodeUtf8(text, i, cp)) throw "invalid UTF-8 in a literal";
        int byte = byteOf(cp);
        if (byte < 0) throw "character missing from Windows-1252 in a literal";
        out.bytes[out.size++] = static_cast<char>(byte);
    }
    return out;
}

template <Utf8Literal S>
inline constexpr auto kStorage = convert(S);

}  // namespace cp1252_detail

// "Début de navigation"_cp: a UTF-8 literal of the source turned into Windows-1252 bytes at
// compile time; a character the code page lacks does not compile.
#if defined(__clang__)
// clang does not take a class as the template parameter of a literal operator; it takes the
// characters as a pack (an extension both compilers share).
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wgnu-string-literal-operator-template"
template <typename C, C... Chars>
constexpr std::string_view operator""_cp() {
    constexpr cp1252_detail::Utf8Literal<sizeof...(Chars) + 1> kLiteral{{Chars..., '\0'}};
    return {cp1252_detail::kStorage<kLiteral>.bytes, cp1252_detail::kStorage<kLiteral>.size};
}
#pragma clang diagnostic pop
#else
template <cp1252_detail::Utf8Literal S>
constexpr std::string_view operator""_cp() {
    return {cp1252_detail::kStorage<S>.bytes, cp1252_detail::kStorage<S>.size};
}
#endif

// Windows-1252 bytes to UTF-8 (bytes the code page leaves undefined map to U+FFFD).
std::string toUtf8(std::string_view cp1252);

// UTF-8 to Windows-1252. False when the text is not valid UTF-8 or holds a character that
// Windows-1252 lacks; `out` then holds the part converted so far.
bool fromUtf8(std::string_view utf8, std::string& out);

}  // namespace tovik
