// Times of day read from the trace and the times elapsed that the event table writes (hh:mm:ss).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tovik {

// Time elapsed from `start` to `end`, two times of day. A smaller `end` means the session ran
// past midnight: a day is added. nullopt when either cannot be read as a time.
std::optional<std::string> elapsedTime(std::string_view start, std::string_view end);

// The absolute difference of two times (the display time of a page, between two elapsed times).
std::optional<std::string> absoluteDifference(std::string_view a, std::string_view b);

}  // namespace tovik
