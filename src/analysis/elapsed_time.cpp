/*
 * Turns two times of day into the seconds elapsed between them, adding a day when the end comes
 * earlier, and gives the absolute difference of two such durations.
 */
#include "analysis/elapsed_time.h"

#include "text/time_text.h"

namespace tovik {

namespace {
constexpr std::chrono::seconds kDay = std::chrono::hours(24);
}  // namespace

std::optional<std::chrono::seconds> elapsedTime(std::string_view start, std::string_view end) {
    return elapsedTime(readTimeText(start), readTimeText(end));
}

std::optional<std::chrono::seconds> elapsedTime(std::optional<long long> a,
                                                std::optional<long long> b) {
    if (!a || !b) return std::nullopt;
    std::chrono::seconds difference{*b - *a};
    // Example: start 86390 s (23:59:50) and end 10 s (00:00:10) give -86380, plus 86400, so 20 s.
    // Equal times give zero, not a day.
    if (difference < std::chrono::seconds::zero()) difference += kDay;
    return difference;
}

std::chrono::seconds absoluteDifference(std::chrono::seconds a, std::chrono::seconds b) {
    return a > b ? a - b : b - a;
}

}  // namespace tovik
