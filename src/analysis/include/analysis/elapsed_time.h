// The times elapsed that the event table writes, from the times of day read in the trace.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace tovik {

// Time elapsed from `start` to `end`, two times of day. A smaller `end` means the session ran
// past midnight: a day is added. nullopt when either cannot be read as a time.
[[nodiscard]] std::optional<std::chrono::seconds> elapsedTime(std::string_view start,
                                                              std::string_view end);
// The same from the seconds of the two times as readTimeText gives them (each read once, when a
// table row needs it many times).
[[nodiscard]] std::optional<std::chrono::seconds> elapsedTime(std::optional<long long> start,
                                                              std::optional<long long> end);

// The absolute difference of two elapsed times (the display time of a page).
std::chrono::seconds absoluteDifference(std::chrono::seconds a, std::chrono::seconds b);

}  // namespace tovik
