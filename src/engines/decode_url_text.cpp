#include "engines/decode_url_text.h"

#include <array>
#include <optional>
#include <string_view>

#include "text/cp1252.h"
#include "text/text.h"

namespace tovik {

namespace {

struct UrlCode {
    char high, low;  // the two characters after "%"
    char value;
};

constexpr char byte(unsigned v) {
    return static_cast<char>(v);
}

constexpr int hexValue(char c) {
    return c <= '9' ? c - '0' : c - 'A' + 10;
}
constexpr char hexDigit(int v) {
    return static_cast<char>(v < 10 ? '0' + v : 'A' + v - 10);
}

// Every code stands for the character of the same number, except %02 (">"). The order is the
// lookup order: the first entry that matches wins (%2F appears twice).
constexpr const char* kCodeList[] = {
    "02", "20", "24", "25", "27", "2C", "2F", "40", "5B", "5C", "5D", "5E", "60", "7B", "7C",
    "7D", "7E", "A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "AA", "AE", "AF", "B0",
    "B1", "B2", "B3", "B4", "B5", "B7", "B8", "B9", "BA", "BC", "BD", "BE", "BF"};
constexpr const char* kCodeListEnd[] = {"2B", "2F", "26", "3C", "3E"};

constexpr std::size_t kCodeCount = std::size(kCodeList) + 64 + std::size(kCodeListEnd);

constexpr UrlCode codeFor(const char* hex) {
    int number = hexValue(hex[0]) * 16 + hexValue(hex[1]);
    return {hex[0], hex[1], number == 0x02 ? '>' : byte(static_cast<unsigned>(number))};
}

constexpr std::array<UrlCode, kCodeCount> makeTable() {
    std::array<UrlCode, kCodeCount> table{};
    std::size_t n = 0;
    for (const char* hex : kCodeList) table[n++] = codeFor(hex);
    for (int number = 0xC0; number <= 0xFF; ++number)
        table[n++] = {hexDigit(number / 16), hexDigit(number % 16), byte(number)};
    for (const char* hex : kCodeListEnd) table[n++] = codeFor(hex);
    return table;
}

constexpr std::array<UrlCode, kCodeCount> kCodes = makeTable();
static_assert(kCodes.size() == 112);

// The character of "%" & high & low, compared without regard to case; false when the table lacks
// the code.
bool lookUp(char high, char low, char& value) {
    const char h = upperCase(high), l = upperCase(low);
    for (const UrlCode& code : kCodes) {
        if (code.high == h && code.low == l) {
            value = code.value;
            return true;
        }
    }
    return false;
}

constexpr std::string_view kQuoteCode = "%22";

bool isHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

int hexOf(char c) {
    return hexValue(upperCase(c));
}

// The length of the run of "%XX" codes that starts at `at` (0 when none does).
std::size_t codeRunLength(std::string_view text, std::size_t at) {
    std::size_t end = at;
    while (end + 2 < text.size() && text[end] == '%' && isHex(text[end + 1]) &&
           isHex(text[end + 2]))
        end += 3;
    return end - at;
}

// A run of codes whose bytes spell UTF-8 characters that Windows-1252 holds, as the codes of
// those characters' Windows-1252 bytes; nullopt when the run is anything else.
std::optional<std::string> asCp1252Codes(std::string_view run) {
    std::string bytes;
    bool wide = false;
    for (std::size_t i = 0; i < run.size(); i += 3) {
        const auto b = static_cast<unsigned char>(hexOf(run[i + 1]) * 16 + hexOf(run[i + 2]));
        wide = wide || b >= 0x80;
        bytes += static_cast<char>(b);
    }
    std::string cp1252;
    if (!wide || !fromUtf8(bytes, cp1252)) return std::nullopt;
    std::string codes;
    for (char c : cp1252) {
        const auto b = static_cast<unsigned char>(c);
        codes += '%';
        codes += hexDigit(b / 16);
        codes += hexDigit(b % 16);
    }
    return codes;
}

// Engines of today encode a query in UTF-8, those of the recorder's time in Windows-1252: a run
// of codes that spells UTF-8 characters is read as those characters. A lone code of a byte from
// 0x80 up is never UTF-8, so the addresses of the recorder's time decode as they always did.
std::string utf8CodesAsCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = codeRunLength(text, i);
        if (length == 0) {
            out += text[i++];
            continue;
        }
        const std::string_view run = text.substr(i, length);
        const std::optional<std::string> codes = asCp1252Codes(run);
        out += codes ? *codes : std::string(run);
        i += length;
    }
    return out;
}

}  // namespace

// Decoding always restarts at the first "%" left in the text. Everything before it is final, and
// only %25 gives a new "%" (followed by the next two characters of the text), so one pass from left
// to right gives the same result in linear time.
std::string decodeUrlText(std::string_view text) {
    std::string plain = replaceChar(utf8CodesAsCp1252(text), '+', ' ');

    std::string unquoted;
    unquoted.reserve(plain.size());
    for (std::size_t i = 0; i < plain.size();) {
        if (plain.compare(i, kQuoteCode.size(), kQuoteCode) == 0) {
            unquoted += '\'';
            i += kQuoteCode.size();
        } else {
            unquoted += plain[i++];
        }
    }

    std::string out;
    out.reserve(unquoted.size());
    std::size_t i = 0;
    while (i < unquoted.size()) {
        if (unquoted[i] != '%') {
            out += unquoted[i++];
            continue;
        }
        std::size_t next = i + 1;  // the first character after the current "%"
        for (;;) {
            if (unquoted.size() - next < 2) {
                // A "%" with fewer than two characters after it ends the decoding, unchanged.
                out += '%';
                out.append(unquoted, next);
                return out;
            }
            char value = 0;
            const bool known = lookUp(unquoted[next], unquoted[next + 1], value);
            next += 2;
            if (known && value == '%') continue;  // %25: its "%" starts the next code
            if (known)
                out += value;
            else
                out += "...";
            break;
        }
        i = next;
    }
    return out;
}

}  // namespace tovik
