// One visit of a browser's history, in a form common to every browser: what the mapping to a
// trace needs, and nothing else (no cookie, form data, password or download is ever read).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tovik {

// How the visit began, as far as the browser tells it.
enum class VisitKind {
    Link,              // a link followed on a page
    Typed,             // an address typed or chosen in the address bar
    Bookmark,          // a bookmark (or, in Chromium, a suggestion of its own pages)
    FormSubmit,        // a form sent
    Automatic,         // opened by the browser itself (start page, a tab it restored)
    Reload,            // the page shown again
    Frame,             // a page loaded inside a frame of another page
    Download,          // a file downloaded, not a page shown
    KeywordGenerated,  // a visit the browser adds for a search keyword, never shown
    Other,
};

struct BrowserVisit {
    std::int64_t id = 0;
    std::string url;    // as the browser stores it (UTF-8)
    std::string title;  // the page's title as the browser last saw it (UTF-8), may be empty
    std::int64_t unixMicros = 0;  // when the visit began, microseconds since 1970-01-01 UTC
    std::int64_t referrer = 0;    // the visit that led here in the same tab (or redirected here)
    std::int64_t opener = 0;      // the visit whose page opened this one in a new tab or window
    VisitKind kind = VisitKind::Other;
    bool redirected = false;                     // reached by a redirect from `referrer`
    bool backForward = false;                    // reached with the Back or Forward button
    std::optional<std::int64_t> durationMicros;  // how long the browser says it was shown
};

}  // namespace tovik
