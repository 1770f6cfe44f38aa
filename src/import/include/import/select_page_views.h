// From the visits a browser recorded to the pages the participant saw: redirect chains collapsed
// to the page shown, reloads merged into the display they renew, and every visit left out counted
// with its reason.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "import/browser_visit.h"

namespace tovik {

enum class SkipReason {
    OutOfPeriod,       // before --since or after --until
    ExcludedDomain,    // a domain of --exclude
    NotWeb,            // not an http or https address (the browser's own pages, files …)
    Frame,             // loaded inside a frame of another page
    Download,          // a download, not a page
    KeywordGenerated,  // a visit the browser makes up for a search keyword
    RedirectStep,      // a step of a redirect chain, merged into the page shown at its end
    Reload,            // a reload, merged into the display of the page it shows again
};
inline constexpr std::size_t kSkipReasonCount = 8;

struct SelectionCounts {
    std::size_t read = 0;
    std::size_t kept = 0;
    std::array<std::size_t, kSkipReasonCount> skipped{};
    std::size_t& of(SkipReason r) { return skipped[static_cast<std::size_t>(r)]; }
    std::size_t of(SkipReason r) const { return skipped[static_cast<std::size_t>(r)]; }
};

// One page shown: the last visit of a redirect chain, with the kind, referrer and opener of the
// visit the chain began with (what the participant did) and its time.
struct ShownPage {
    BrowserVisit shown;  // address, title and duration of the page shown
    VisitKind kind = VisitKind::Other;
    bool backForward = false;
    std::int64_t unixSeconds = 0;
    std::optional<std::size_t> referrer;  // index of the page view it was reached from
    std::optional<std::size_t> opener;    // index of the page view that opened its tab or window
};

struct SelectionRules {
    std::optional<std::int64_t> sinceSeconds;  // first second kept (Unix time)
    std::optional<std::int64_t> untilSeconds;  // first second no longer kept
    std::vector<std::string> excludedDomains;  // lower case, as parseExcludedDomains gives them
};

struct Selection {
    std::vector<ShownPage> pages;  // in time order
    SelectionCounts counts;
};

Selection selectPageViews(std::vector<BrowserVisit> visits, const SelectionRules& rules);

// The domains of an exclusion file: one a line, "#" starts a comment, blanks around ignored; an
// address or "*.domain" gives its domain. Lower case. A domain also leaves out its sub-domains.
std::vector<std::string> parseExcludedDomains(std::string_view text);

// The host of an http or https address in lower case; nullopt for any other address.
std::optional<std::string> webHost(std::string_view url);

}  // namespace tovik
