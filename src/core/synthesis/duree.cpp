/*
 * Reads and writes the durations of the synthesis as whole seconds. readTime trims the text and
 * splits it at the first two colons. A single duration allows hours 0 to 23, and a sum allows up
 * to 12 hour digits. Minutes and seconds are one or two digits up to 59, and seconds may be left
 * out. addDuration and addDurationSum add the seconds read to a running total, or throw
 * SynthesisFailure and leave the total unchanged when the text cannot be read.
 */
#include "core/synthesis/duree.h"

#include <cstdint>

#include "core/synthesis/synthesis_failure.h"
#include "core/text/text.h"

namespace tovik {

namespace {

// Hours of a sum are not limited, but stay far from the range of the arithmetic.
constexpr std::size_t kSumHourDigits = 12;

// One to `maxDigits` decimal digits, at most `max`.
std::optional<long long> readPart(std::string_view part, long long max, std::size_t maxDigits = 2) {
    // With at most 12 digits the value stays below 10^12, so the INT64_MAX bound never rejects a
    // sum, and multiplying by 3600 stays within long long.
    if (part.empty() || part.size() > maxDigits) return std::nullopt;
    long long value = 0;
    for (char c : part) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > max) return std::nullopt;
    return value;
}

std::optional<long long> readTime(std::string_view text, bool anyHours) {
    text = trimSpaces(text);
    std::size_t first = text.find(':');
    if (first == std::string_view::npos) return std::nullopt;
    std::size_t second = text.find(':', first + 1);
    auto hours = anyHours ? readPart(text.substr(0, first), INT64_MAX, kSumHourDigits)
                          : readPart(text.substr(0, first), 23);
    // "1:30" gives 5400 seconds. "25:00:00" gives 90000 as a sum but nullopt as a single duration.
    std::string_view minutesText = second == std::string_view::npos
                                       ? text.substr(first + 1)
                                       : text.substr(first + 1, second - first - 1);
    auto minutes = readPart(minutesText, 59);
    std::optional<long long> seconds = 0;
    if (second != std::string_view::npos) seconds = readPart(text.substr(second + 1), 59);
    if (!hours || !minutes || !seconds) return std::nullopt;
    return *hours * 3600 + *minutes * 60 + *seconds;
}

}  // namespace

std::optional<long long> readDuration(std::string_view text) {
    return readTime(text, false);
}

std::optional<long long> readDurationSum(std::string_view text) {
    return readTime(text, true);
}

std::string writeDuration(long long seconds) {
    long long hours = seconds / 3600;
    int minutes = static_cast<int>(seconds / 60 % 60);
    int secs = static_cast<int>(seconds % 60);
    // 90000 gives "25:00:00" and 5 gives "00:00:05"; three or more hour digits are written as they
    // are.
    std::string out = hours < 10 ? "0" + std::to_string(hours) : std::to_string(hours);
    out += ':';
    out += static_cast<char>('0' + minutes / 10);
    out += static_cast<char>('0' + minutes % 10);
    out += ':';
    out += static_cast<char>('0' + secs / 10);
    out += static_cast<char>('0' + secs % 10);
    return out;
}

void addDuration(long long& total, std::string_view text) {
    auto seconds = readDuration(text);
    if (!seconds) throw SynthesisFailure("time that cannot be read");
    total += *seconds;
}

void addDurationSum(long long& total, std::string_view text) {
    auto seconds = readDurationSum(text);
    if (!seconds) throw SynthesisFailure("time that cannot be read");
    total += *seconds;
}

}  // namespace tovik
