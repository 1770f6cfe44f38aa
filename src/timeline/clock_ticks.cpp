#include "timeline/clock_ticks.h"

#include <array>

#include "text/time_text.h"

namespace tovik {

namespace {

constexpr long long kDay = 24LL * 3600;

std::string twoDigits(long long n) {
    return {static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)};
}

long long clockSeconds(const SessionTimeline& timeline, long long at) {
    return timeline.startClock ? (*timeline.startClock + at) % kDay : at;
}

}  // namespace

std::string clockText(const SessionTimeline& timeline, long long at) {
    if (!timeline.startClock) return writeTimeText(at);
    long long s = clockSeconds(timeline, at);
    return twoDigits(s / 3600) + ":" + twoDigits(s / 60 % 60) + ":" + twoDigits(s % 60);
}

std::vector<ClockTick> clockTicks(const SessionTimeline& timeline, int maxTicks) {
    static constexpr std::array<long long, 18> kSteps = {
        1, 2, 5, 10, 15, 30, 60, 120, 300, 600, 900, 1800, 3600, 7200, 10800, 21600, 43200, 86400};
    const long long span = timeline.end > 0 ? timeline.end : 1;
    long long step = kSteps.back();
    for (long long candidate : kSteps) {
        if (span / candidate <= maxTicks) {
            step = candidate;
            break;
        }
    }
    // The first round clock time at or after the opening.
    const long long offset = timeline.startClock ? *timeline.startClock % step : 0;
    long long at = offset == 0 ? 0 : step - offset;
    std::vector<ClockTick> ticks;
    for (; at <= timeline.end; at += step) {
        std::string label = clockText(timeline, at);
        if (step >= 60 && timeline.startClock) label.resize(5);
        ticks.push_back({at, std::move(label)});
    }
    return ticks;
}

}  // namespace tovik
