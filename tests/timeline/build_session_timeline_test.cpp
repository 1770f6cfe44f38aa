#include "timeline/build_session_timeline.h"

#include <gtest/gtest.h>

#include "text/cp1252.h"
#include "timeline/clock_ticks.h"
#include "timeline/site_colour.h"
#include "timeline_rows.h"

namespace tovik {
namespace {

using testing::marker;
using testing::pageEnd;

constexpr std::string_view kResults = "Résultats"_cp;

SessionTimeline build(const std::vector<TableRow>& rows,
                      std::string_view line = "12/03/2002 10:15:30") {
    return buildSessionTimeline(rows, "dupont", line);
}

TEST(SessionTimeline, SequencesBecomeSpansAndNotesAndEndAreMarked) {
    SessionTimeline t = build({
        marker(kLabelSessionOpening, "00:00:00"),
        marker(kLabelNavigationStart, "00:00:05"),
        marker(kLabelNavigationEnd, "00:04:30"),
        marker(kLabelNoteTakingStart, "00:05:00"),
        marker(kLabelNoteTakingEnd, "00:20:00"),
        marker(kLabelSessionClosing, "00:20:05"),
    });
    ASSERT_EQ(t.spans.size(), 2u);
    EXPECT_EQ(t.spans[0].kind, SequenceSpan::Kind::Navigation);
    EXPECT_EQ(t.spans[0].start, 5);
    EXPECT_EQ(t.spans[0].end, 270);
    EXPECT_TRUE(t.spans[0].closed);
    EXPECT_EQ(t.spans[1].kind, SequenceSpan::Kind::NoteTaking);
    EXPECT_EQ(t.spans[1].start, 300);
    EXPECT_EQ(t.spans[1].end, 1200);
    EXPECT_TRUE(t.spans[1].closed);
    ASSERT_EQ(t.marks.size(), 2u);
    EXPECT_EQ(t.marks[0].kind, TimelineMark::Kind::NoteTaking);
    EXPECT_EQ(t.marks[0].at, 300);
    EXPECT_EQ(t.marks[1].kind, TimelineMark::Kind::SessionEnd);
    EXPECT_EQ(t.marks[1].at, 1205);
    EXPECT_EQ(t.end, 1205);
    EXPECT_EQ(t.user, "dupont");
    EXPECT_EQ(t.startClock, 10 * 3600 + 15 * 60 + 30);
}

TEST(SessionTimeline, SequencesLeftOpenOrEndedByTheOtherKind) {
    struct Case {
        const char* what;
        std::vector<TableRow> rows;
        std::vector<SequenceSpan> spans;
    };
    using K = SequenceSpan::Kind;
    const std::vector<Case> cases = {
        {"open until the session ends",
         {marker(kLabelNavigationStart, "00:00:10"), marker(kLabelSessionClosing, "00:01:00")},
         {{K::Navigation, 10, 60, false}}},
        {"a new start cuts the open one",
         {marker(kLabelNavigationStart, "00:00:10"), marker(kLabelNoteTakingStart, "00:00:20"),
          marker(kLabelNoteTakingEnd, "00:00:30")},
         {{K::Navigation, 10, 20, false}, {K::NoteTaking, 20, 30, true}}},
        {"an end of the other kind",
         {marker(kLabelNoteTakingStart, "00:00:10"), marker(kLabelNavigationEnd, "00:00:40")},
         {{K::NoteTaking, 10, 40, false}}},
        {"an end without a start draws nothing",
         {marker(kLabelNoteTakingEnd, "00:00:10"), marker(kLabelSessionClosing, "00:00:20")},
         {}},
    };
    for (const auto& c : cases) {
        SessionTimeline t = build(c.rows);
        ASSERT_EQ(t.spans.size(), c.spans.size()) << c.what;
        for (std::size_t i = 0; i < c.spans.size(); ++i) {
            EXPECT_EQ(t.spans[i].kind, c.spans[i].kind) << c.what;
            EXPECT_EQ(t.spans[i].start, c.spans[i].start) << c.what;
            EXPECT_EQ(t.spans[i].end, c.spans[i].end) << c.what;
            EXPECT_EQ(t.spans[i].closed, c.spans[i].closed) << c.what;
        }
    }
}

TEST(SessionTimeline, PagesInTheLanesOfTheirWindowsInWindowOrder) {
    SessionTimeline t = build({
        pageEnd("00:00:10", "2", "a.fr", "00:00:05"),
        pageEnd("00:00:20", "10", "a.fr", "00:00:05"),
        pageEnd("00:00:30", "1", "a.fr", "00:00:05"),
        pageEnd("00:00:40", "", "", "00:00:05", ""),
        pageEnd("00:00:50", " 2 ", "a.fr", "00:00:05"),
    });
    ASSERT_EQ(t.lanes.size(), 4u);
    EXPECT_EQ(t.lanes[0].window, "1");
    EXPECT_EQ(t.lanes[1].window, "2");
    EXPECT_EQ(t.lanes[2].window, "10");
    EXPECT_EQ(t.lanes[3].window, "");
    ASSERT_EQ(t.pages.size(), 5u);
    const std::vector<std::size_t> lanes = {1, 2, 0, 3, 1};
    for (std::size_t i = 0; i < lanes.size(); ++i) EXPECT_EQ(t.pages[i].lane, lanes[i]) << i;
}

TEST(SessionTimeline, DisplayTimesMeasuredOrNot) {
    SessionTimeline t = build({
        pageEnd("00:00:10", "1", "a.fr", "00:00:04"), pageEnd("00:01:00", "1", "a.fr", "xxxxxxxx"),
        pageEnd("00:02:00", "1", "a.fr", ""), pageEnd("00:03:00", "1", "a.fr", "01:00:00"),
        pageEnd("bad", "1", "a.fr", "00:00:04"),  // a hand-edited row takes no part
    });
    ASSERT_EQ(t.pages.size(), 4u);
    EXPECT_EQ(t.pages[0].start, 10);
    EXPECT_EQ(t.pages[0].displayTime, 4);
    EXPECT_EQ(t.pages[1].displayTime, std::nullopt);
    EXPECT_EQ(t.pages[1].displayTimeText, "xxxxxxxx");
    EXPECT_EQ(t.pages[2].displayTime, std::nullopt);
    EXPECT_EQ(t.pages[3].displayTime, 3600);
    // The last display runs past every row: the session's picture ends with it.
    EXPECT_EQ(t.end, 180 + 3600);
    EXPECT_EQ(t.marks.back().kind, TimelineMark::Kind::SessionEnd);
    EXPECT_EQ(t.marks.back().at, t.end);
}

TEST(SessionTimeline, EngineCallsAndResultPagesWithTheirQueries) {
    SessionTimeline t = build({
        pageEnd("00:00:10", "1", "www.moteur.fr", "00:00:05", "Appel", "Moteur"),
        pageEnd("00:00:20", "1", "www.moteur.fr", "00:00:05", std::string(kResults), "MOTEUR",
                "volcans actifs"),
        pageEnd("00:00:30", "1", "www.etna.it", "00:00:05", "Site"),
        pageEnd("00:00:40", "1", "", "00:00:05", "Rapport"),
    });
    ASSERT_EQ(t.pages.size(), 4u);
    EXPECT_EQ(t.pages[0].level, PageLevel::EngineCall);
    EXPECT_EQ(t.pages[1].level, PageLevel::EngineResults);
    EXPECT_EQ(t.pages[1].searchEquation, "volcans actifs");
    EXPECT_EQ(t.pages[2].level, PageLevel::Site);
    EXPECT_EQ(t.pages[3].level, PageLevel::Other);
    ASSERT_EQ(t.engines.size(), 1u);  // names that differ only in case are one engine
    EXPECT_EQ(t.engines[0].name, "Moteur");
    EXPECT_EQ(t.engines[0].calls, 1);
    EXPECT_EQ(t.engines[0].resultPages, 1);
}

TEST(SessionTimeline, OneStableColourPerSite) {
    // The same indexes on every host and run: a change of the hash or the palette shows here.
    EXPECT_EQ(siteColour("www.site.fr"), siteColour("WWW.Site.FR"));
    EXPECT_EQ(siteColour("www.volcans.example"), 8u);
    EXPECT_EQ(siteColour("www.trouvetout.example"), 1u);
    EXPECT_EQ(siteColour(""), 5u);

    SessionTimeline t = build({
        pageEnd("00:00:10", "1", "www.site.fr", "00:00:05"),
        pageEnd("00:00:20", "1", "www.autre.fr", "00:00:05"),
        pageEnd("00:00:30", "2", "WWW.SITE.FR", "00:00:05"),
    });
    ASSERT_EQ(t.sites.size(), 2u);
    EXPECT_EQ(t.sites[0].server, "www.site.fr");
    EXPECT_EQ(t.sites[0].views, 2);
    EXPECT_EQ(t.sites[1].views, 1);
    EXPECT_EQ(t.pages[0].colour, siteColour("www.site.fr"));
    EXPECT_EQ(t.pages[2].colour, t.pages[0].colour);
    EXPECT_EQ(t.pages[2].site, 0u);
    EXPECT_EQ(t.pages[1].colour, siteColour("www.autre.fr"));
}

TEST(SessionTimeline, ASessionPastMidnightKeepsItsClockTimes) {
    SessionTimeline t = build(
        {
            marker(kLabelSessionOpening, "00:00:00"),
            marker(kLabelNoteTakingStart, "00:05:00"),
            marker(kLabelNoteTakingEnd, "00:20:00"),
            marker(kLabelSessionClosing, "00:20:05"),
        },
        "12/03/2002 23:50:00");
    EXPECT_EQ(t.end, 1205);
    EXPECT_EQ(clockText(t, 0), "23:50:00");
    EXPECT_EQ(clockText(t, 1200), "00:10:00");
    std::vector<std::string> labels;
    for (const auto& tick : clockTicks(t)) labels.push_back(tick.label);
    EXPECT_EQ(labels,
              (std::vector<std::string>{"23:50", "23:52", "23:54", "23:56", "23:58", "00:00",
                                        "00:02", "00:04", "00:06", "00:08", "00:10"}));

    // Elapsed times of a day and more still read.
    SessionTimeline longer =
        build({marker(kLabelSessionClosing, "25:00:00")}, "12/03/2002 23:50:00");
    EXPECT_EQ(longer.end, 25 * 3600);
    EXPECT_EQ(clockText(longer, longer.end), "00:50:00");
}

TEST(SessionTimeline, TicksOnRoundClockTimes) {
    SessionTimeline t = build({marker(kLabelSessionClosing, "00:00:40")}, "12/03/2002 10:15:33");
    std::vector<std::string> labels;
    std::vector<long long> at;
    for (const auto& tick : clockTicks(t)) {
        labels.push_back(tick.label);
        at.push_back(tick.at);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"10:15:35", "10:15:40", "10:15:45", "10:15:50",
                                                "10:15:55", "10:16:00", "10:16:05", "10:16:10"}));
    EXPECT_EQ(at.front(), 2);
    // Without a readable opening time, the axis counts the time elapsed.
    SessionTimeline elapsed = build({marker(kLabelSessionClosing, "00:00:40")}, "sans heure");
    EXPECT_EQ(elapsed.startClock, std::nullopt);
    EXPECT_EQ(clockTicks(elapsed).front().label, "00:00:00");
}

}  // namespace
}  // namespace tovik
