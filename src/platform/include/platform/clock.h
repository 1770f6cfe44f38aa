#pragma once

#include <string>

namespace tovik {

struct DateTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime now() const = 0;
};

// The local time of the host.
class SystemClock : public Clock {
public:
    DateTime now() const override;
};

// dd/mm/yyyy and hh:mm:ss.
std::string formatDate(const DateTime& t);
std::string formatTime(const DateTime& t);

}  // namespace tovik
