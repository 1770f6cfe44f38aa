// From visits to trace events, without any database: the visits are written by hand as a
// browser would record them, and the expected trace lines by hand from the mapping's rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import/browser_schemas.h"
#include "import/map_to_trace.h"
#include "import/select_page_views.h"
#include "text/cp1252.h"
#include "trace/trace_file.h"

namespace tovik {
namespace {

// 10/03/2026 00:00:00 UTC, the day of every visit below (the zone is UTC+1: 01:00 local).
constexpr std::int64_t kDay = 1'773'100'800;
const FixedOffsetZone kZone(3600);

std::int64_t at(int hour, int minute, int second) {
    return (kDay + hour * 3600 + minute * 60 + second - 3600) * 1'000'000;  // local time
}

BrowserVisit visit(std::int64_t id, std::string url, std::int64_t micros, VisitKind kind,
                   std::int64_t referrer = 0) {
    BrowserVisit v;
    v.id = id;
    v.url = std::move(url);
    v.title = "Page " + std::to_string(id);
    v.unixMicros = micros;
    v.kind = kind;
    v.referrer = referrer;
    return v;
}

std::string traceOf(const Mapping& mapping) {
    std::string lines;
    for (const MappedSession& s : mapping.sessions)
        for (const TraceEvent& e : s.events) lines += toUtf8(traceLine(e));
    return lines;
}

Mapping mapVisits(std::vector<BrowserVisit> visits, const SelectionRules& rules = {}) {
    return mapToTrace(selectPageViews(std::move(visits), rules).pages, kZone, MappingRules{});
}

TEST(MapToTraceTest, SearchClickRedirectIntoNewWindowAndTypedAddress) {
    std::vector<BrowserVisit> visits = {
        visit(1, "https://www.google.com/", at(9, 0, 0), VisitKind::Typed),
        visit(2, "https://www.google.com/search?q=volcans", at(9, 0, 10), VisitKind::FormSubmit, 1),
        visit(3, "https://fr.wikipedia.org/wiki/Volcan", at(9, 0, 40), VisitKind::Link, 2),
        // A result opened in a new window through the engine's redirect page.
        visit(4, "https://www.google.com/url?q=https://x.example/", at(9, 2, 0), VisitKind::Link),
        visit(5, "https://x.example/", at(9, 2, 1), VisitKind::Link, 4),
        visit(6, "https://y.example/", at(9, 3, 0), VisitKind::Typed),
    };
    visits[1].durationMicros = 20'000'000;   // left the results 20 s after, 10 s before the click
    visits[2].durationMicros = 600'000'000;  // still open in its tab when the next page came
    visits[3].opener = 2;
    visits[4].redirected = true;
    const Mapping mapping = mapVisits(visits);
    ASSERT_EQ(mapping.sessions.size(), 1u);
    EXPECT_EQ(mapping.sessions[0].date, "10/03/2026");
    EXPECT_EQ(mapping.sessions[0].time, "09:00:00");
    const std::string d = "\"10/03/2026\",";
    const auto page = [&](std::string t, int w, std::string origin, std::string url) {
        const std::string head = d + "\"" + t + "\",";
        const std::string fields = std::to_string(w) + ",\"origine : " + origin +
                                   "\",\"vers cadre : - \",\"" + url + "\"\r\n";
        return head + "10,\"DNav\"," + fields + head + "14,\"PostTrace\"," + fields + head +
               "13,\"FNav\"," + std::to_string(w) + ",\"" + url + "\"\r\n";
    };
    const std::string expected =
        d + "\"09:00:00\",1,\"OSess\",0,\"ouverture\"\r\n" + d +
        "\"09:00:00\",30,\"OFen\",1,\"fenêtre 1\"\r\n" + d +
        "\"09:00:00\",3,\"ONavig\",1,\"navigation\"\r\n" +
        page("09:00:00", 1, "saisie", "https://www.google.com/") +
        page("09:00:10", 1, "formulaire", "https://www.google.com/search?q=volcans") +
        // The browser's 20 s end the display before the click: a pause between two sequences.
        d + "\"09:00:30\",4,\"FNavig\",1,\"navigation\"\r\n" + d +
        "\"09:00:40\",3,\"ONavig\",1,\"navigation\"\r\n" + d +
        "\"09:00:40\",41,\"MDown\",1,\"balise : A\",\"https://fr.wikipedia.org/wiki/Volcan\"\r\n" +
        page("09:00:40", 1, "lien", "https://fr.wikipedia.org/wiki/Volcan") +
        // The redirect page is gone: the click in window 1 opens window 2 on the page shown.
        d + "\"09:02:00\",41,\"MDown\",1,\"balise : A\",\"https://x.example/\"\r\n" + d +
        "\"09:02:00\",30,\"OFen\",2,\"fenêtre 2\"\r\n" +
        page("09:02:00", 2, "lien", "https://x.example/") +
        // Typed in the window in use; its display is estimated and capped at 10 minutes.
        page("09:03:00", 2, "saisie", "https://y.example/") + d +
        "\"09:13:00\",4,\"FNavig\",2,\"navigation\"\r\n" + d +
        "\"09:13:00\",32,\"FFen\",2,\"fenêtre 2\"\r\n" + d +
        "\"09:13:00\",32,\"FFen\",1,\"fenêtre 1\"\r\n" + d +
        "\"09:13:00\",2,\"FSess\",0,\"fermeture\"\r\n";
    EXPECT_EQ(traceOf(mapping), expected);
    const std::vector<MappedPage>& pages = mapping.sessions[0].pages;
    ASSERT_EQ(pages.size(), 5u);
    const std::vector<std::pair<std::int64_t, DisplaySource>> displays = {
        {10, DisplaySource::UntilNextVisit},
        {20, DisplaySource::Browser},
        {80, DisplaySource::Browser},
        {60, DisplaySource::UntilNextVisit},
        {600, DisplaySource::Capped}};
    for (std::size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(pages[i].displaySeconds, displays[i].first) << i;
        EXPECT_EQ(pages[i].source, displays[i].second) << i;
    }
    EXPECT_TRUE(pages[2].click);
    EXPECT_FALSE(pages[1].click);  // a form sent: TOVIK records no click for it
}

TEST(MapToTraceTest, SessionsAreCutAtPausesAndAtMidnight) {
    const std::vector<BrowserVisit> visits = {
        visit(1, "https://a.example/", at(9, 0, 0), VisitKind::Typed),
        visit(2, "https://a.example/2", at(9, 30, 0), VisitKind::Link, 1),  // 30 min: same
        visit(3, "https://a.example/3", at(10, 0, 1), VisitKind::Link, 2),  // 30 min 1 s: new
        visit(4, "https://a.example/4", at(23, 59, 0), VisitKind::Typed),
        visit(5, "https://a.example/5", at(24, 0, 30), VisitKind::Link, 4),  // the next day
    };
    const Mapping mapping = mapVisits(visits);
    ASSERT_EQ(mapping.sessions.size(), 4u);
    EXPECT_EQ(mapping.sessions[0].pages.size(), 2u);
    EXPECT_EQ(mapping.sessions[1].time, "10:00:01");
    // The last display of a day ends with it; a link from the day before is no click.
    EXPECT_EQ(mapping.sessions[2].pages[0].displaySeconds, 59);
    EXPECT_EQ(mapping.sessions[2].events.back().time, "23:59:59");
    EXPECT_EQ(mapping.sessions[3].date, "11/03/2026");
    EXPECT_FALSE(mapping.sessions[3].pages[0].click);
    EXPECT_EQ(mapping.sessions[3].pages[0].origin, "lien");
}

TEST(MapToTraceTest, DisplayEndingNearTheNextCallRunsUpToIt) {
    std::vector<BrowserVisit> visits = {
        visit(1, "https://a.example/", at(9, 0, 0), VisitKind::Typed),
        visit(2, "https://a.example/2", at(9, 1, 0), VisitKind::Link, 1),
    };
    visits[0].durationMicros = 57'400'000;  // 57 s, within the tolerance of the next call
    const Mapping mapping = mapVisits(visits);
    EXPECT_EQ(mapping.sessions[0].pages[0].displaySeconds, 60);
    int starts = 0;
    for (const TraceEvent& e : mapping.sessions[0].events)
        starts += e.code == EventCode::NavigationStart ? 1 : 0;
    EXPECT_EQ(starts, 1);  // the opening one: no pause between the two pages
}

}  // namespace
}  // namespace tovik
