#include "platform/clock.h"

#include <cstdio>
#include <ctime>

namespace tovik {

namespace {

// The thread-safe local time of each C library.
void toLocalTime(std::time_t t, std::tm& local) {
#ifdef _WIN32
    localtime_s(&local, &t);
#else
    localtime_r(&t, &local);
#endif
}

}  // namespace

DateTime SystemClock::now() const {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    toLocalTime(t, local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

std::string formatDate(const DateTime& t) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", t.day, t.month, t.year);
    return buffer;
}

std::string formatTime(const DateTime& t) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", t.hour, t.minute, t.second);
    return buffer;
}

}  // namespace tovik
