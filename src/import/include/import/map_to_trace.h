// The page views of a browser's history as TOVIK sessions: the events of a trace (current
// format) and the pages of the session history. A pure function of the page views, the time zone
// and the rules; docs/browser_import.md describes every choice.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "import/local_time_zone.h"
#include "import/select_page_views.h"
#include "trace/trace_event.h"

namespace tovik {

// Where a display time comes from.
enum class DisplaySource {
    Browser,         // the browser's own duration of the visit (Chromium)
    UntilNextVisit,  // estimated: until the next page of the session was called
    Capped,          // estimated: the next page came later than the cap, or never
};

struct MappingRules {
    std::int64_t gapSeconds = 30LL * 60;  // a longer pause between two pages starts a session
    std::int64_t estimateCapSeconds = 10LL * 60;  // the longest estimated display
    // A display that ends this close to the next page call runs up to it: the browser's
    // durations end when the next page of the tab is committed, a little before or after its
    // visit is stamped.
    std::int64_t pauseToleranceSeconds = 5;
};

struct MappedPage {
    std::string date, time;  // of the display, as in the trace
    std::string url;         // as in the trace (see traceAddress)
    std::string title;       // Windows-1252 (see traceTitle)
    std::int16_t window = 1;
    std::string origin;  // "lien", "saisie", "favori" …
    bool click = false;  // the click that called it is in the trace
    std::int64_t displaySeconds = 0;
    DisplaySource source = DisplaySource::Browser;
};

struct MappedSession {
    std::string date, time;  // the session line: its opening
    std::vector<TraceEvent> events;
    std::vector<MappedPage> pages;
};

struct Mapping {
    std::vector<MappedSession> sessions;
    std::size_t titleReplacements = 0;  // characters of titles not kept as they are
};

Mapping mapToTrace(const std::vector<ShownPage>& pages, const LocalTimeZone& zone,
                   const MappingRules& rules);

// The trace lines a session takes (one per event) and the rows it gives the event table (its
// header row and one per event the analysis keeps), for the limits of the format.
std::size_t traceLineCount(const MappedSession& session);
std::size_t eventTableRowCount(const MappedSession& session);

}  // namespace tovik
