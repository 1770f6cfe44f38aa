#include "timeline/build_session_timeline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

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
        marker(codeLabel(EventCode::SessionOpening), "00:00:00"),
        marker(codeLabel(EventCode::NavigationStart), "00:00:05"),
        marker(codeLabel(EventCode::NavigationEnd), "00:04:30"),
        marker(codeLabel(EventCode::NoteTakingStart), "00:05:00"),
        marker(codeLabel(EventCode::NoteTakingEnd), "00:20:00"),
        marker(codeLabel(EventCode::SessionClosing), "00:20:05"),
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
         {marker(codeLabel(EventCode::NavigationStart), "00:00:10"),
          marker(codeLabel(EventCode::SessionClosing), "00:01:00")},
         {{K::Navigation, 10, 60, false}}},
        {"a new start cuts the open one",
         {marker(codeLabel(EventCode::NavigationStart), "00:00:10"),
          marker(codeLabel(EventCode::NoteTakingStart), "00:00:20"),
          marker(codeLabel(EventCode::NoteTakingEnd), "00:00:30")},
         {{K::Navigation, 10, 20, false}, {K::NoteTaking, 20, 30, true}}},
        {"an end of the other kind",
         {marker(codeLabel(EventCode::NoteTakingStart), "00:00:10"),
          marker(codeLabel(EventCode::NavigationEnd), "00:00:40")},
         {{K::NoteTaking, 10, 40, false}}},
        {"an end without a start draws nothing",
         {marker(codeLabel(EventCode::NoteTakingEnd), "00:00:10"),
          marker(codeLabel(EventCode::SessionClosing), "00:00:20")},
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

// The sites of a picture take the palette's colours in the order they first appear: distinct
// colours, the same ones on every run, whatever the sites are called.
TEST(SessionTimeline, SitesTakeDistinctColoursInTheOrderTheyAppear) {
    std::vector<TableRow> rows;
    for (int i = 0; i < 12; ++i)
        rows.push_back(pageEnd("00:00:" + std::to_string(10 + i), "1",
                               "www.site" + std::to_string(i) + ".fr", "00:00:01"));
    rows.push_back(pageEnd("00:00:30", "2", "WWW.SITE0.FR", "00:00:05"));
    const SessionTimeline t = build(rows);
    ASSERT_EQ(t.sites.size(), 12u);
    EXPECT_EQ(t.sites[0].views, 2);  // servers that differ only in case are one site
    EXPECT_EQ(t.pages[12].site, 0u);
    EXPECT_EQ(t.pages[12].colour, t.pages[0].colour);
    for (std::size_t i = 0; i < t.sites.size(); ++i) {
        EXPECT_EQ(t.pages[i].colour, t.sites[i].colour);
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(t.sites[i].colour == t.sites[j].colour) << i << " and " << j;
    }
    // The palette first, plain; then its colours again, striped.
    EXPECT_EQ(t.sites[0].colour, (SiteColour{0, SitePattern::Plain}));
    EXPECT_EQ(t.sites[8].colour, (SiteColour{8, SitePattern::Plain}));
    EXPECT_EQ(t.sites[9].colour, (SiteColour{0, SitePattern::Stripes}));
    EXPECT_EQ(siteColour(18), (SiteColour{0, SitePattern::CrossHatch}));
    EXPECT_EQ(siteColour(27), (SiteColour{0, SitePattern::Plain}));

    // Drawn again, or another session with other sites: the same colours in the same order.
    const SessionTimeline again = build(rows);
    for (std::size_t i = 0; i < t.sites.size(); ++i)
        EXPECT_EQ(again.sites[i].colour, t.sites[i].colour);
    const SessionTimeline other = build({pageEnd("00:00:10", "1", "www.autre.fr", "00:00:05"),
                                         pageEnd("00:00:20", "1", "www.site0.fr", "00:00:05")});
    EXPECT_EQ(other.sites[0].colour, t.sites[0].colour);
    EXPECT_EQ(other.sites[1].colour, t.sites[1].colour);
}

// Any two colours of the palette stay apart for readers with a red, green or blue deficiency:
// the colours as they see them (Viénot, Brettel and Mollon's simulation) differ by at least 12
// in CIELAB.
TEST(SessionTimeline, ThePaletteStaysReadableForColourBlindReaders) {
    using Matrix = std::array<std::array<double, 3>, 3>;
    const std::vector<std::pair<const char*, Matrix>> visions = {
        {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
        {"protan",
         {{{0.152286, 1.052583, -0.204868},
           {0.114503, 0.786281, 0.099216},
           {-0.003882, -0.048116, 1.051998}}}},
        {"deutan",
         {{{0.367322, 0.860646, -0.227968},
           {0.280085, 0.672501, 0.047413},
           {-0.011820, 0.042940, 0.968881}}}},
        {"tritan",
         {{{1.255528, -0.076749, -0.178779},
           {-0.078411, 0.930809, 0.147602},
           {0.004733, 0.691367, 0.303900}}}},
    };
    const auto linear = [](int c) {
        const double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const auto lab = [&](std::string_view hex, const Matrix& m) {
        std::array<double, 3> rgb{};
        for (std::size_t i = 0; i < 3; ++i)
            rgb[i] = linear(std::stoi(std::string(hex.substr(1 + 2 * i, 2)), nullptr, 16));
        std::array<double, 3> seen{};
        for (std::size_t i = 0; i < 3; ++i)
            seen[i] = std::clamp(m[i][0] * rgb[0] + m[i][1] * rgb[1] + m[i][2] * rgb[2], 0.0, 1.0);
        const double x = (0.4124 * seen[0] + 0.3576 * seen[1] + 0.1805 * seen[2]) / 0.95047;
        const double y = 0.2126 * seen[0] + 0.7152 * seen[1] + 0.0722 * seen[2];
        const double z = (0.0193 * seen[0] + 0.1192 * seen[1] + 0.9505 * seen[2]) / 1.08883;
        const auto f = [](double t) {
            return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0;
        };
        return std::array<double, 3>{116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
    };
    for (const auto& [vision, matrix] : visions)
        for (std::size_t i = 0; i < kSitePalette.size(); ++i)
            for (std::size_t j = 0; j < i; ++j) {
                const auto a = lab(kSitePalette[i], matrix);
                const auto b = lab(kSitePalette[j], matrix);
                const double distance = std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
                EXPECT_GE(distance, 12.0)
                    << vision << ": " << kSitePalette[i] << " and " << kSitePalette[j];
            }
}

TEST(SessionTimeline, ASessionPastMidnightKeepsItsClockTimes) {
    SessionTimeline t = build(
        {
            marker(codeLabel(EventCode::SessionOpening), "00:00:00"),
            marker(codeLabel(EventCode::NoteTakingStart), "00:05:00"),
            marker(codeLabel(EventCode::NoteTakingEnd), "00:20:00"),
            marker(codeLabel(EventCode::SessionClosing), "00:20:05"),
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
        build({marker(codeLabel(EventCode::SessionClosing), "25:00:00")}, "12/03/2002 23:50:00");
    EXPECT_EQ(longer.end, 25 * 3600);
    EXPECT_EQ(clockText(longer, longer.end), "00:50:00");
}

TEST(SessionTimeline, TicksOnRoundClockTimes) {
    SessionTimeline t =
        build({marker(codeLabel(EventCode::SessionClosing), "00:00:40")}, "12/03/2002 10:15:33");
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
    SessionTimeline elapsed =
        build({marker(codeLabel(EventCode::SessionClosing), "00:00:40")}, "sans heure");
    EXPECT_EQ(elapsed.startClock, std::nullopt);
    EXPECT_EQ(clockTicks(elapsed).front().label, "00:00:00");
}

}  // namespace
}  // namespace tovik
