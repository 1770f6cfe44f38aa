// The rows of the two browsers' history databases as they are stored, and their translation
// into BrowserVisit. Pure functions: the database is read elsewhere (SqliteVisitSource).
//
// Chromium (Chrome, Chromium, Edge, Brave, Vivaldi, Opera), file "History": the tables `visits`
// (id, url → urls.id, visit_time, from_visit, transition, visit_duration, opener_visit) and `urls`
// (id, url, title). Times and durations in microseconds, times counted from 1601-01-01 UTC.
// Firefox, file "places.sqlite": `moz_historyvisits` (id, from_visit, place_id → moz_places.id,
// visit_date, visit_type) and `moz_places` (id, url, title). Times in microseconds from 1970.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "import/browser_visit.h"

namespace tovik {

enum class Browser { Chromium, Firefox };

struct ChromiumVisitRow {
    std::int64_t id = 0;
    std::string url, title;
    std::int64_t visitTime = 0;  // microseconds since 1601-01-01 UTC
    std::int64_t fromVisit = 0;
    std::int64_t transition = 0;     // PageTransition: core type and qualifier bits
    std::int64_t visitDuration = 0;  // microseconds; 0 when not recorded
    std::int64_t openerVisit = 0;    // absent before Chromium 103: 0
};

struct FirefoxVisitRow {
    std::int64_t id = 0;
    std::string url, title;
    std::int64_t visitDate = 0;  // microseconds since 1970-01-01 UTC
    std::int64_t fromVisit = 0;
    std::int64_t visitType = 0;
};

// Microseconds between 1601-01-01 and 1970-01-01 (369 years, 89 of them leap years).
inline constexpr std::int64_t kChromiumEpochOffsetMicros = 11'644'473'600'000'000;

BrowserVisit visitFromChromium(const ChromiumVisitRow& row);
BrowserVisit visitFromFirefox(const FirefoxVisitRow& row);

// "chromium" or "firefox" (the --browser values); nullopt for any other text.
std::optional<Browser> browserFromName(std::string_view name);
std::string_view browserName(Browser browser);

}  // namespace tovik
