// The time axis of a timeline: moments written as clock times, and the ticks worth a label.
#pragma once

#include <string>
#include <vector>

#include "timeline/session_timeline.h"

namespace tovik {

struct ClockTick {
    long long at = 0;  // seconds from the session's opening
    std::string label;
};

// The time of day of a moment of the session (hh:mm:ss, past midnight back to 00); the time
// elapsed since the opening when the opening's time is not known.
std::string clockText(const SessionTimeline& timeline, long long at);

// Ticks on round clock times (every 10 s, 1 min, 5 min …), at most `maxTicks` + 1 of them over
// the session; labels hh:mm, or hh:mm:ss when the step is under a minute.
std::vector<ClockTick> clockTicks(const SessionTimeline& timeline, int maxTicks = 10);

}  // namespace tovik
