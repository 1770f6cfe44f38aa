// Durations of the synthesis: display times and sequence times read from the event table, and
// their sums. Sums are kept in whole seconds and written hh:mm:ss with the hours counted on past
// 24 (25:00:00), so that a long total never turns into a date.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tovik {

// The text that marks a display time that was not measured.
inline constexpr std::string_view kDureeNonMesuree = "xxxxxxxx";

// Seconds of a time written h:mm:ss or h:mm (one or two digits each, hours 0 to 23, spaces
// around allowed); nullopt when the text cannot be read as a time.
std::optional<long long> readDuration(std::string_view text);

// The same for a sum of durations, whose hours may pass 23.
std::optional<long long> readDurationSum(std::string_view text);

// hh:mm:ss, two digits at least for the hours.
std::string writeDuration(long long seconds);

// Adds a duration read from the event table to a sum; a text that cannot be read as a time is an
// error of the file being written (SynthesisFailure).
void addDuration(long long& total, std::string_view text);
// The same for a text that is itself a sum (a page's summed display time).
void addDurationSum(long long& total, std::string_view text);

}  // namespace tovik
