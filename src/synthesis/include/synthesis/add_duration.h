// Durations of the synthesis: display times and sequence times read from the event table, and
// their sums. Sums are kept in whole seconds and written hh:mm:ss with the hours counted on past
// 24 (25:00:00), so that a long total never turns into a date.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tovik {

// Adds a duration read from the event table to a sum; a text that cannot be read as a time is an
// error of the file being written (SynthesisFailure).
void addDuration(long long& total, std::string_view text);
// The same for a text that is itself a sum (a page's summed display time).
void addDurationSum(long long& total, std::string_view text);

}  // namespace tovik
