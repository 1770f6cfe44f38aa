// A session as a picture: its sequences, its page views in the lanes of their windows, and the
// moments worth a mark, all on one time axis counted in seconds from the session's opening. Texts
// stay in Windows-1252, as the event table gives them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "timeline/site_colour.h"

namespace tovik {

// A navigation or note-taking sequence, from its start marker to its end marker. A sequence that
// the session leaves open runs to the session's end.
struct SequenceSpan {
    enum class Kind { Navigation, NoteTaking };
    Kind kind = Kind::Navigation;
    long long start = 0;
    long long end = 0;
    bool closed = true;  // false: no end marker before the session ended
};

enum class PageLevel { Site, EngineCall, EngineResults, Other };

// One page view: it starts when the page is loaded ("Fin page") and lasts its display time.
struct PageView {
    long long start = 0;
    std::optional<long long> displayTime;  // none: not measured ("xxxxxxxx") or left empty
    std::string displayTimeText;           // the column as written
    std::size_t lane = 0;
    SiteColour colour;     // the site's
    std::size_t site = 0;  // index into SessionTimeline::sites
    PageLevel level = PageLevel::Other;
    std::string server, url, title, engineName, searchEquation;
};

struct TimelineMark {
    enum class Kind { NoteTaking, SessionEnd };
    Kind kind = Kind::NoteTaking;
    long long at = 0;
};

// The browser window a lane holds; the empty text for page views without a window number.
struct TimelineLane {
    std::string window;
};

struct TimelineSite {
    std::string server;  // as first met; servers that differ only in case are one site
    SiteColour colour;
    int views = 0;
};

struct TimelineEngine {
    std::string name;  // as first met; names that differ only in case are one engine
    int calls = 0;
    int resultPages = 0;
};

struct SessionTimeline {
    std::string user;
    std::string sessionLine;
    // Time of day of the opening, in seconds; none when the session line holds no readable time.
    std::optional<long long> startClock;
    long long end = 0;  // the last moment of the session, in seconds from the opening
    std::vector<SequenceSpan> spans;
    std::vector<TimelineLane> lanes;
    std::vector<PageView> pages;
    std::vector<TimelineMark> marks;
    std::vector<TimelineSite> sites;
    std::vector<TimelineEngine> engines;
};

}  // namespace tovik
