#include "text/time_text.h"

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

void appendTwoDigits(std::string& out, int value) {
    out += static_cast<char>('0' + value / 10);
    out += static_cast<char>('0' + value % 10);
}

}  // namespace

std::optional<long long> readTimeText(std::string_view text, bool anyHours) {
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

void appendTimeText(std::string& out, long long seconds) {
    const long long hours = seconds / 3600;
    const auto digit = [](long long value) { return static_cast<char>('0' + value); };
    const long long minutes = seconds / 60 % 60, rest = seconds % 60;
    // Nearly every time the table and the syntheses write has two-digit hours: one append.
    if (hours >= 0 && hours < 100) {
        const char text[] = {digit(hours / 10),   digit(hours % 10),   ':',
                             digit(minutes / 10), digit(minutes % 10), ':',
                             digit(rest / 10),    digit(rest % 10)};
        out.append(text, sizeof text);
        return;
    }
    out += hours < 10 ? "0" + std::to_string(hours) : std::to_string(hours);
    out += ':';
    appendTwoDigits(out, static_cast<int>(minutes));
    out += ':';
    appendTwoDigits(out, static_cast<int>(rest));
}

std::string writeTimeText(long long seconds) {
    std::string out;
    appendTimeText(out, seconds);
    return out;
}

}  // namespace tovik
