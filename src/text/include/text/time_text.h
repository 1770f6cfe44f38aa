// Times written as text: the times of day of the trace, the times elapsed of the event table and
// the sums of durations of the synthesis. One reading rule for all of them: "h:mm:ss" or "h:mm",
// one or two digits each (any number of hours for a sum), blanks around each part allowed, hours
// 0-23, minutes and seconds 0-59.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tovik {

// Seconds of a time; nullopt when the text cannot be read as a time. `anyHours` reads a sum of
// durations, whose hours may pass 23.
[[nodiscard]] std::optional<long long> readTimeText(std::string_view text, bool anyHours = false);

// hh:mm:ss, the hours counted on past 24 (25:00:00), so that a long total never turns into a date.
std::string writeTimeText(long long seconds);

}  // namespace tovik
