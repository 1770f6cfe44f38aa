#include "import/trace_text.h"

#include <array>

#include "text/cp1252.h"

namespace tovik {

namespace {

// Base letters of U+0100..U+017F (Latin Extended-A), in order; the few of that block that
// Windows-1252 holds (Œ œ Š š Ÿ Ž ž) never reach this table.
constexpr std::string_view kLatinExtendedA =
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIiJjJjKkkLlLlLlLlLlNnNnNnnNnOoOoOoOoRrRrRr"
    "SsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";

bool needsEscape(unsigned char c) {
    return c >= 0x80 || c < 0x21 || c == 0x7F || c == '"';
}

// The replacement of a code point Windows-1252 lacks.
std::string replacement(char32_t cp) {
    if (cp >= 0x100 && cp <= 0x17F) return {kLatinExtendedA[cp - 0x100]};
    switch (cp) {
        case 0x2010:
        case 0x2011:
        case 0x2012:
        case 0x2212:
            return "-";
        case 0x2032:
            return "'";
        case 0x2033:
            return "''";
        case 0x2044:
        case 0x2215:
            return "/";
        default:
            return "?";
    }
}

}  // namespace

std::string traceAddress(std::string_view utf8) {
    static constexpr std::array<char, 16> kHex = {'0', '1', '2', '3', '4', '5', '6', '7',
                                                  '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
    std::string out;
    out.reserve(utf8.size());
    for (char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        if (!needsEscape(c)) {
            out += ch;
            continue;
        }
        out += '%';
        out += kHex[c >> 4];
        out += kHex[c & 0x0F];
    }
    return out;
}

std::string traceTitle(std::string_view utf8, std::size_t& replaced) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp = 0;
        if (!cp1252_detail::decodeUtf8(utf8, i, cp)) {
            out += '?';
            ++replaced;
            ++i;
            continue;
        }
        if (cp < 0x20 || cp == 0x7F) {
            out += ' ';
            continue;
        }
        const int byte = cp1252_detail::byteOf(cp);
        if (byte >= 0) {
            out += static_cast<char>(byte);
            continue;
        }
        out += replacement(cp);
        ++replaced;
    }
    return out;
}

}  // namespace tovik
