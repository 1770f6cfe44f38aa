#include "analysis/elapsed_time.h"

#include <cstdlib>

#include "text/time_text.h"

namespace tovik {

namespace {
constexpr long long kSecondsPerDay = 24 * 60 * 60;
}  // namespace

std::optional<std::string> temps_ecoule(std::string_view debut, std::string_view fin) {
    auto a = readTimeText(debut), b = readTimeText(fin);
    if (!a || !b) return std::nullopt;
    long long difference = *b - *a;
    if (difference < 0) difference += kSecondsPerDay;
    return writeTimeText(difference);
}

std::optional<std::string> ecart_absolu(std::string_view a, std::string_view b) {
    auto x = readTimeText(a), y = readTimeText(b);
    if (!x || !y) return std::nullopt;
    return writeTimeText(std::llabs(*y - *x));
}

}  // namespace tovik
