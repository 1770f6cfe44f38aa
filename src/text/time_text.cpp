#include "text/time_text.h"

#include <array>

#include "text/text.h"

namespace tovik {

namespace {

// Hours of a sum are not limited, but stay far from the range of the arithmetic.
constexpr std::size_t kSumHourDigits = 12;

// One to `maxDigits` decimal digits, blanks around them allowed, at most `max`.
std::optional<long long> readPart(std::string_view part, long long max, std::size_t maxDigits = 2) {
    part = trimSpaces(part);
    if (part.empty() || part.size() > maxDigits) return std::nullopt;
    long long value = 0;
    for (char c : part) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > max) return std::nullopt;
    return value;
}

// The form nearly every time has, "hh:mm:ss" in digits and within the limits, read at once;
// nullopt for any other text, which the general rule then reads (or refuses).
std::optional<long long> readUsualTime(std::string_view text, bool anyHours) {
    if (text.size() != 8 || text[2] != ':' || text[5] != ':') return std::nullopt;
    std::array<long long, 3> parts{};
    for (std::size_t part = 0; part < 3; ++part) {
        const char tens = text[part * 3], units = text[part * 3 + 1];
        if (tens < '0' || tens > '9' || units < '0' || units > '9') return std::nullopt;
        parts[part] = (tens - '0') * 10 + (units - '0');
    }
    if ((!anyHours && parts[0] > 23) || parts[1] > 59 || parts[2] > 59) return std::nullopt;
    return parts[0] * 3600 + parts[1] * 60 + parts[2];
}

// The two digits of a value of 0-99, written at `at`.
void putTwoDigits(char* at, long long value) {
    at[0] = static_cast<char>('0' + value / 10);
    at[1] = static_cast<char>('0' + value % 10);
}

void appendTwoDigits(std::string& out, long long value) {
    std::array<char, 2> digits{};
    putTwoDigits(digits.data(), value);
    out.append(digits.data(), digits.size());
}

}  // namespace

std::optional<long long> readTimeText(std::string_view text, bool anyHours) {
    if (auto usual = readUsualTime(text, anyHours)) return usual;
    std::size_t first = text.find(':');
    if (first == std::string_view::npos) return std::nullopt;
    std::size_t second = text.find(':', first + 1);
    auto hours = anyHours ? readPart(text.substr(0, first), INT64_MAX, kSumHourDigits)
                          : readPart(text.substr(0, first), 23);
    std::string_view minutesText = second == std::string_view::npos
                                       ? text.substr(first + 1)
                                       : text.substr(first + 1, second - first - 1);
    auto minutes = readPart(minutesText, 59);
    std::optional<long long> seconds = 0;
    if (second != std::string_view::npos) seconds = readPart(text.substr(second + 1), 59);
    if (!hours || !minutes || !seconds) return std::nullopt;
    return *hours * 3600 + *minutes * 60 + *seconds;
}

std::string writeTimeText(long long seconds) {
    const long long hours = seconds / 3600, minutes = seconds / 60 % 60, rest = seconds % 60;
    // Nearly every time the table and the syntheses write has two-digit hours: made at once, in
    // the string's own room.
    if (hours >= 0 && hours < 100) {
        std::string out(8, ':');
        putTwoDigits(out.data(), hours);
        putTwoDigits(out.data() + 3, minutes);
        putTwoDigits(out.data() + 6, rest);
        return out;
    }
    std::string out = hours < 10 ? "0" + std::to_string(hours) : std::to_string(hours);
    out += ':';
    appendTwoDigits(out, minutes);
    out += ':';
    appendTwoDigits(out, rest);
    return out;
}

}  // namespace tovik
