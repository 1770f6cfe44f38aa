/*
 * Converts clock times written h:mm or h:mm:ss into seconds since midnight and writes seconds back
 * as hh:mm:ss. lire_heure splits at the first two colons and checks each part with
 * lire_composante. temps_ecoule gives the time from one moment to a later one and wraps past
 * midnight. ecart_absolu gives the unsigned gap between two times, with no wrap. Both return
 * nullopt when either time cannot be read.
 */
#include "core/analysis/elapsed_time.h"

#include <cstdlib>

#include "core/text/text.h"

namespace tovik {

namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;

// One or two digits, blanks around them allowed.
std::optional<int> lire_composante(std::string_view part, int max) {
    part = trimSpaces(part);
    // "7" and " 07 " pass, "123" and "" fail.
    if (part.empty() || part.size() > 2) return std::nullopt;
    int value = 0;
    for (char c : part) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > max) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> lire_heure(std::string_view text) {
    std::size_t first = text.find(':');
    if (first == std::string_view::npos) return std::nullopt;
    std::size_t second = text.find(':', first + 1);
    // Minutes run to the second colon, or to the end of the text when there is none. "9:05" gives
    // 32700 seconds, "9:05:30" gives 32730.
    std::string_view minutesText = text.substr(
        first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1);
    auto hours = lire_composante(text.substr(0, first), 23);
    auto minutes = lire_composante(minutesText, 59);
    // Seconds default to 0 when there is no second colon. A third colon leaves a ':' in the
    // seconds part, which then fails.
    std::optional<int> seconds = 0;
    if (second != std::string_view::npos) seconds = lire_composante(text.substr(second + 1), 59);
    if (!hours || !minutes || !seconds) return std::nullopt;
    return *hours * 3600 + *minutes * 60 + *seconds;
}

std::string ecrire_temps(int seconds) {
    char text[16];
    // Expects a non-negative count: 3725 gives "01:02:05".
    int h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
    text[0] = static_cast<char>('0' + h / 10 % 10);
    text[1] = static_cast<char>('0' + h % 10);
    text[2] = ':';
    text[3] = static_cast<char>('0' + m / 10);
    text[4] = static_cast<char>('0' + m % 10);
    text[5] = ':';
    text[6] = static_cast<char>('0' + s / 10);
    text[7] = static_cast<char>('0' + s % 10);
    return std::string(text, 8);
}

std::optional<std::string> temps_ecoule(std::string_view debut, std::string_view fin) {
    auto a = lire_heure(debut), b = lire_heure(fin);
    if (!a || !b) return std::nullopt;
    int difference = *b - *a;
    // A negative difference means the end passed midnight: from 23:50 (85800) to 0:10 (600), 600 -
    // 85800 + 86400 = 1200, written "00:20:00".
    if (difference < 0) difference += kSecondsPerDay;
    return ecrire_temps(difference);
}

std::optional<std::string> ecart_absolu(std::string_view a, std::string_view b) {
    auto x = lire_heure(a), y = lire_heure(b);
    if (!x || !y) return std::nullopt;
    // Order does not matter here: 10:00 against 9:00, or 9:00 against 10:00, both give "01:00:00".
    return ecrire_temps(std::abs(*y - *x));
}

}  // namespace tovik
