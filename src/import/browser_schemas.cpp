#include "import/browser_schemas.h"

namespace tovik {

namespace {

// Chromium's PageTransition: the core type in the low byte, qualifier bits above it.
constexpr std::uint32_t kCoreMask = 0xFF;
constexpr std::uint32_t kForwardBack = 0x01000000;
constexpr std::uint32_t kClientRedirect = 0x40000000;
constexpr std::uint32_t kServerRedirect = 0x80000000;

VisitKind chromiumKind(std::uint32_t core) {
    switch (core) {
        case 0:
            return VisitKind::Link;
        case 1:  // typed
        case 5:  // generated: a suggestion of the address bar that is not an address (a search)
        case 9:  // keyword: a search through a keyword of the address bar
            return VisitKind::Typed;
        case 2:
            return VisitKind::Bookmark;
        case 3:  // automatic subframe
        case 4:  // subframe the user asked for
            return VisitKind::Frame;
        case 6:
            return VisitKind::Automatic;
        case 7:
            return VisitKind::FormSubmit;
        case 8:
            return VisitKind::Reload;
        case 10:
            return VisitKind::KeywordGenerated;
        default:
            return VisitKind::Other;
    }
}

VisitKind firefoxKind(std::int64_t type) {
    switch (type) {
        case 1:
            return VisitKind::Link;
        case 2:
            return VisitKind::Typed;
        case 3:
            return VisitKind::Bookmark;
        case 4:  // embed
        case 8:  // framed link
            return VisitKind::Frame;
        case 5:  // permanent redirect: the kind is the one of the visit the chain began with
        case 6:  // temporary redirect
            return VisitKind::Link;
        case 7:
            return VisitKind::Download;
        case 9:
            return VisitKind::Reload;
        default:
            return VisitKind::Other;
    }
}

}  // namespace

BrowserVisit visitFromChromium(const ChromiumVisitRow& row) {
    const auto transition = static_cast<std::uint32_t>(row.transition);
    BrowserVisit visit;
    visit.id = row.id;
    visit.url = row.url;
    visit.title = row.title;
    visit.unixMicros = row.visitTime - kChromiumEpochOffsetMicros;
    visit.referrer = row.fromVisit;
    visit.opener = row.openerVisit;
    visit.kind = chromiumKind(transition & kCoreMask);
    visit.redirected =
        (transition & (kClientRedirect | kServerRedirect)) != 0 && row.fromVisit != 0;
    visit.backForward = (transition & kForwardBack) != 0;
    if (row.visitDuration > 0) visit.durationMicros = row.visitDuration;
    return visit;
}

BrowserVisit visitFromFirefox(const FirefoxVisitRow& row) {
    BrowserVisit visit;
    visit.id = row.id;
    visit.url = row.url;
    visit.title = row.title;
    visit.unixMicros = row.visitDate;
    visit.referrer = row.fromVisit;
    visit.kind = firefoxKind(row.visitType);
    visit.redirected = (row.visitType == 5 || row.visitType == 6) && row.fromVisit != 0;
    return visit;
}

std::optional<Browser> browserFromName(std::string_view name) {
    if (name == "chromium") return Browser::Chromium;
    if (name == "firefox") return Browser::Firefox;
    return std::nullopt;
}

std::string_view browserName(Browser browser) {
    return browser == Browser::Chromium ? "chromium" : "firefox";
}

}  // namespace tovik
