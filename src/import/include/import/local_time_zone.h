// Browsers keep times in UTC; a trace holds the local date and time of day at which the
// participant browsed. The conversion is behind this interface so that the mapping is a pure
// function of its inputs (tests give a fixed offset; the programs give the host's zone).
#pragma once

#include <cstdint>
#include <memory>

namespace tovik {

struct LocalDateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

class LocalTimeZone {
public:
    virtual ~LocalTimeZone() = default;
    virtual LocalDateTime local(std::int64_t unixSeconds) const = 0;
    // The Unix time of 00:00:00 local time on that day.
    virtual std::int64_t startOfDay(int year, int month, int day) const = 0;
};

// A zone at a fixed offset from UTC, in seconds east of Greenwich.
class FixedOffsetZone final : public LocalTimeZone {
public:
    explicit FixedOffsetZone(std::int64_t offsetSeconds) : offset_(offsetSeconds) {}
    LocalDateTime local(std::int64_t unixSeconds) const override;
    std::int64_t startOfDay(int year, int month, int day) const override;

private:
    std::int64_t offset_;
};

// The zone of the host (its TZ setting, or Windows' zone), daylight saving time included.
std::unique_ptr<LocalTimeZone> hostTimeZone();

// Days from 1970-01-01 to the given date of the proleptic Gregorian calendar.
std::int64_t daysFromCivil(int year, int month, int day);

}  // namespace tovik
