// Where the picture puts its words: the search equations over the result pages never run into one
// another, into a marker or past the picture's edge, however crowded the session.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/cp1252.h"
#include "timeline/build_session_timeline.h"
#include "timeline/text_width.h"
#include "timeline/timeline_geometry.h"
#include "timeline/timeline_texts.h"
#include "timeline_rows.h"

namespace tovik {
namespace {

using testing::marker;
using testing::pageEnd;

constexpr double kAscent = 0.91;  // of Arial's size, above the baseline
constexpr double kDescent = 0.22;

std::string clock(long long seconds) {
    char text[32];  // room for any long long, so no compiler sees a truncation
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
    return text;
}

// A result page every `step` seconds in window 1 (and every third one in window 2), each with a
// query of its own, from a few letters to a long sentence.
SessionTimeline crowded(int pages, int step) {
    std::vector<TableRow> rows{marker(codeLabel(EventCode::SessionOpening), "00:00:00")};
    for (int i = 0; i < pages; ++i) {
        std::string query = std::string("requête "_cp) + std::to_string(i);
        for (int k = 0; k < i % 7; ++k) query += " volcans d'Auvergne";
        rows.push_back(pageEnd(clock(5 + i * step), i % 3 == 2 ? "2" : "1", "www.moteur.fr",
                               "00:00:04", std::string("Résultats"_cp), "Moteur", query));
    }
    rows.push_back(marker(codeLabel(EventCode::SessionClosing), clock(5 + pages * step)));
    return buildSessionTimeline(rows, "dupont", "12/03/2002 10:00:00");
}

// Every label in the picture, clear of the others of its row and of every marker and bar.
void expectClearLabels(const SessionTimeline& t, const TimelineGeometry& g) {
    const auto& labels = g.equationLabels();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const EquationLabel& a = labels[i];
        const PageView& page = t.pages[a.page];
        SCOPED_TRACE("page " + std::to_string(a.page));
        EXPECT_EQ(page.level, PageLevel::EngineResults);
        EXPECT_LT(a.row, kEquationRows);
        EXPECT_DOUBLE_EQ(a.x, g.x(page.start) + kEquationOffset);
        EXPECT_GE(a.x, TimelineGeometry::kLeft);
        EXPECT_LE(a.x + a.width, g.width());
        EXPECT_LE(textWidth(a.text, kEquationFontSize), a.width + 1e-9);
        // The whole equation, or its start and "…": the tooltip holds the whole one.
        if (a.text != page.searchEquation) {
            ASSERT_TRUE(a.text.ends_with("…"_cp)) << a.text;
            EXPECT_TRUE(page.searchEquation.starts_with(a.text.substr(0, a.text.size() - 1)));
            const auto tooltip = pageTooltipLines(t, page);
            EXPECT_EQ(tooltip.back(), resultPageQuery(page));
            EXPECT_NE(tooltip.back().find(page.searchEquation), std::string::npos);
        }
        // Above the markers and the bar of its lane, below the lane's top.
        const double baseline = g.equationBaseline(page.lane, a.row);
        EXPECT_GE(baseline - kAscent * kEquationFontSize, g.laneTop(page.lane));
        EXPECT_LE(baseline + kDescent * kEquationFontSize, g.markerY(page.lane) - 4.0);
        for (std::size_t j = 0; j < i; ++j) {
            const EquationLabel& b = labels[j];
            if (t.pages[b.page].lane != page.lane || b.row != a.row) continue;
            const bool apart = a.x >= b.x + b.width + kEquationGap - 1e-9 ||
                               b.x >= a.x + a.width + kEquationGap - 1e-9;
            EXPECT_TRUE(apart) << "runs into the label of page " << b.page;
        }
    }
    for (std::size_t lane = 0; lane + 1 < t.lanes.size(); ++lane)
        EXPECT_LE(g.barTop(lane) + TimelineGeometry::kBarHeight, g.laneTop(lane + 1));
}

TEST(TimelineLayout, CrowdedEquationsNeverOverlapNorLeaveThePicture) {
    struct Case {
        int pages, step;
    };
    // A long session becomes a dense band (a query every 20 s for two hours); a short one
    // crowds a few queries; one ends with a query at its very end.
    for (const Case& c : std::vector<Case>{{360, 20}, {12, 3}, {40, 90}, {1, 1}}) {
        SCOPED_TRACE(std::to_string(c.pages) + " pages, " + std::to_string(c.step) + " s apart");
        const SessionTimeline t = crowded(c.pages, c.step);
        const TimelineGeometry g(t);
        expectClearLabels(t, g);
        EXPECT_FALSE(g.equationLabels().empty());
    }
}

TEST(TimelineLayout, RoomyEquationsAreWholeOnOneRowAndTheLastOneShortenedAtTheEdge) {
    const std::string longQuery(
        "une très longue requête sur les volcans d'Auvergne et leurs "
        "éruptions passées et à venir"_cp);
    const SessionTimeline t = buildSessionTimeline(
        {
            marker(codeLabel(EventCode::SessionOpening), "00:00:00"),
            pageEnd("00:00:10", "1", "m.fr", "00:00:30", std::string("Résultats"_cp), "M",
                    "volcans"),
            pageEnd("00:05:00", "1", "m.fr", "00:00:30", std::string("Résultats"_cp), "M", "lacs"),
            pageEnd("00:09:40", "1", "m.fr", "00:00:10", std::string("Résultats"_cp), "M",
                    longQuery),
            pageEnd("00:09:59", "1", "m.fr", "xxxxxxxx", std::string("Résultats"_cp), "M", "fin"),
            marker(codeLabel(EventCode::SessionClosing), "00:10:00"),
        },
        "dupont", "12/03/2002 10:00:00");
    const TimelineGeometry g(t);
    expectClearLabels(t, g);
    const auto& labels = g.equationLabels();
    ASSERT_EQ(labels.size(), 3u) << "no room at all for the last one: its tooltip says it";
    EXPECT_EQ(labels[0].text, "volcans");
    EXPECT_EQ(labels[1].text, "lacs");
    for (const EquationLabel& label : labels) EXPECT_EQ(label.row, 0u);
    EXPECT_NE(labels[2].text, longQuery);
    EXPECT_EQ(g.equationLabel(3), nullptr);
}

TEST(TimelineLayout, TextWidthsAndShortening) {
    EXPECT_DOUBLE_EQ(textWidth("ab", 10), 11.12);  // Arial: 556 thousandths each
    EXPECT_DOUBLE_EQ(textWidth("é"_cp, 10), textWidth("e", 10));
    EXPECT_GT(textWidth("ab", 10, true), textWidth("ab", 10));
    EXPECT_EQ(fitText("abcdef", 10, 100), "abcdef");
    EXPECT_EQ(fitText("abc defghij", 10, textWidth("abc d…"_cp, 10)), "abc d…"_cp);
    EXPECT_EQ(fitText("abc defghij", 10, textWidth("abc …"_cp, 10)), "abc…"_cp);
    EXPECT_EQ(fitText("abcdef", 10, 5), "");
}

// Two notes taken close together: the second one's word would run into the first one's.
TEST(TimelineLayout, MarkWordsNeverRunIntoEachOther) {
    const SessionTimeline t = buildSessionTimeline(
        {
            marker(codeLabel(EventCode::SessionOpening), "00:00:00"),
            marker(codeLabel(EventCode::NoteTakingStart), "00:10:00"),
            marker(codeLabel(EventCode::NoteTakingEnd), "00:10:01"),
            marker(codeLabel(EventCode::NoteTakingStart), "00:10:02"),
            marker(codeLabel(EventCode::NoteTakingEnd), "00:30:00"),
            marker(codeLabel(EventCode::SessionClosing), "00:30:00"),
        },
        "dupont", "12/03/2002 10:00:00");
    const TimelineGeometry g(t);
    ASSERT_EQ(t.marks.size(), 3u);
    ASSERT_EQ(g.markLabels().size(), 2u);
    EXPECT_EQ(g.markLabels()[0].mark, 0u);
    EXPECT_EQ(g.markLabels()[1].mark, 2u);
    EXPECT_LE(g.markLabels()[1].x + textWidth(kSessionEndMarkLabel, 9), g.width());
}

}  // namespace
}  // namespace tovik
