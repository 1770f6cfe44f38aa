#include "import/local_time_zone.h"

#include <ctime>

namespace tovik {

namespace {

constexpr std::int64_t kDay = 86'400;

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

LocalDateTime fromSeconds(std::int64_t seconds) {
    const std::int64_t days = floorDiv(seconds, kDay);
    const std::int64_t rest = seconds - days * kDay;
    // The civil date of a day number (Howard Hinnant's algorithm).
    const std::int64_t z = days + 719'468;
    const std::int64_t era = floorDiv(z, 146'097);
    const std::int64_t doe = z - era * 146'097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    return {static_cast<int>(y),
            static_cast<int>(m),
            static_cast<int>(d),
            static_cast<int>(rest / 3600),
            static_cast<int>(rest / 60 % 60),
            static_cast<int>(rest % 60)};
}

class HostZone final : public LocalTimeZone {
public:
    LocalDateTime local(std::int64_t unixSeconds) const override {
        const auto t = static_cast<std::time_t>(unixSeconds);
        std::tm tm{};
#if defined(_WIN32)
        if (localtime_s(&tm, &t) != 0) return fromSeconds(unixSeconds);
#else
        if (localtime_r(&t, &tm) == nullptr) return fromSeconds(unixSeconds);
#endif
        return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
    }

    std::int64_t startOfDay(int year, int month, int day) const override {
        std::tm tm{};
        tm.tm_year = year - 1900;
        tm.tm_mon = month - 1;
        tm.tm_mday = day;
        tm.tm_isdst = -1;
        const std::time_t t = std::mktime(&tm);
        if (t == static_cast<std::time_t>(-1)) return daysFromCivil(year, month, day) * kDay;
        return static_cast<std::int64_t>(t);
    }
};

}  // namespace

std::int64_t daysFromCivil(int year, int month, int day) {
    const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
    const std::int64_t era = floorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    const std::int64_t mp = month > 2 ? month - 3 : month + 9;
    const std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146'097 + doe - 719'468;
}

LocalDateTime FixedOffsetZone::local(std::int64_t unixSeconds) const {
    return fromSeconds(unixSeconds + offset_);
}

std::int64_t FixedOffsetZone::startOfDay(int year, int month, int day) const {
    return daysFromCivil(year, month, day) * kDay - offset_;
}

std::unique_ptr<LocalTimeZone> hostTimeZone() {
    return std::make_unique<HostZone>();
}

}  // namespace tovik
