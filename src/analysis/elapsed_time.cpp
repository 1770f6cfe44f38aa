#include "analysis/elapsed_time.h"

#include <cstdlib>

#include "text/time_text.h"

namespace tovik {

namespace {
constexpr long long kSecondsPerDay = 24LL * 60 * 60;
}  // namespace

std::optional<std::string> elapsedTime(std::string_view start, std::string_view end) {
    auto a = readTimeText(start), b = readTimeText(end);
    if (!a || !b) return std::nullopt;
    long long difference = *b - *a;
    if (difference < 0) difference += kSecondsPerDay;
    return writeTimeText(difference);
}

std::optional<std::string> absoluteDifference(std::string_view a, std::string_view b) {
    auto x = readTimeText(a), y = readTimeText(b);
    if (!x || !y) return std::nullopt;
    return writeTimeText(std::llabs(*y - *x));
}

}  // namespace tovik
