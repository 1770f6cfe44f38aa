// The timeline window of the Windows program: what lies where in its drawing, its zoom, and the
// window itself driven through its own messages (keys, pointer, save).
#include "winapp/timeline_window.h"

#include <gtest/gtest.h>

#include <string>

#include "io/local_file_system.h"
#include "platform/wide_text.h"
#include "support/fixtures.h"
#include "text/cp1252.h"
#include "timeline/equation_labels.h"
#include "timeline/timeline_texts.h"
#include "winapp/timeline_spots.h"
#include "winapp/timeline_zoom.h"

namespace tovik {
namespace {

const std::string kLongEquation =
    "chat ET chien ET souris ET hamster ET lapin ET cochon d'Inde";  // 59 characters

PageView page(long long start, std::optional<long long> shown, std::size_t lane,
              std::string title) {
    PageView p;
    p.start = start;
    p.displayTime = shown;
    p.displayTimeText = shown ? "00:01:40" : "xxxxxxxx";
    p.lane = lane;
    p.server = "s.example";
    p.url = "http://s.example/" + title;
    p.title = std::move(title);
    return p;
}

// Two windows; a page read 100 s, a result page with a long equation, an unmeasured page and a
// page one second long beside another.
SessionTimeline sample() {
    SessionTimeline t;
    t.user = "dupont";
    t.sessionLine = "12/03/2002 10:00:00";
    t.startClock = 36000;
    t.end = 600;
    t.spans = {{SequenceSpan::Kind::Navigation, 0, 500, true}};
    t.lanes = {{"1"}, {"2"}};
    t.pages = {page(10, 100, 0, "accueil"), page(200, 30, 1, "resultats"),
               page(400, std::nullopt, 0, "sans-mesure"), page(300, 1, 0, "breve"),
               page(302, 50, 0, "suivante")};
    t.pages[1].level = PageLevel::EngineResults;
    t.pages[1].engineName = "Trouvetout";
    t.pages[1].searchEquation = kLongEquation;
    t.sites = {{"s.example", {}, 5}};
    t.engines = {{"Trouvetout", 0, 1}};
    return t;
}

TEST(TimelineSpotsTest, EquationsAndThePointedSpot) {
    const SessionTimeline t = sample();
    const TimelineGeometry g(t);
    const EquationLabel* equation = g.equationLabel(1);
    ASSERT_NE(equation, nullptr);
    EXPECT_TRUE(equation->text.ends_with("…"_cp));  // shortened, the tooltip has it whole
    struct Placed {
        double x, baseline, width;
    } const label{equation->x, g.equationBaseline(1, equation->row), equation->width};

    const std::vector<TimelineSpot> spots = timelineSpots(t, g);
    const auto at = [&](double x, double y) { return spotAt(spots, x, y, 3.0); };
    const double bar0 = g.barTop(0) + TimelineGeometry::kBarHeight / 2;
    struct Case {
        const char* name;
        double x, y;
        TimelineSpot::Kind kind;
        std::size_t index;
    } cases[] = {
        {"inside a bar", g.x(60), bar0, TimelineSpot::Kind::Page, 0},
        {"the unmeasured bar", g.x(400) + 2, bar0, TimelineSpot::Kind::Page, 2},
        {"the equation, past its page's bar", label.x + label.width - 1, label.baseline - 3,
         TimelineSpot::Kind::Label, 1},
        {"the result page's marker", g.x(200), g.markerY(1), TimelineSpot::Kind::Page, 1},
        {"a sequence", g.x(250), g.bandTop(SequenceSpan::Kind::Navigation) + 5,
         TimelineSpot::Kind::Span, 0},
        // The page one second long, on which the next one nearly starts: right on it, it wins.
        {"right on a narrow bar", g.x(300) + 0.5, bar0, TimelineSpot::Kind::Page, 3},
        {"near a narrow bar, nothing right under the pointer", g.x(300) - 2, bar0,
         TimelineSpot::Kind::Page, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TimelineSpot* spot = at(c.x, c.y);
        ASSERT_NE(spot, nullptr);
        EXPECT_EQ(spot->kind, c.kind);
        EXPECT_EQ(spot->index, c.index);
    }
    EXPECT_EQ(at(g.x(550), bar0), nullptr);
    EXPECT_EQ(at(5, g.height() - 5), nullptr);

    // An equation's tooltip is its page's, with the whole equation.
    const TimelineSpot* onLabel = at(label.x + 10, label.baseline - 3);
    ASSERT_NE(onLabel, nullptr);
    const std::vector<std::string> lines = spotTooltip(t, *onLabel);
    EXPECT_EQ(lines, pageTooltipLines(t, t.pages[1]));
    EXPECT_EQ(lines.back(), resultPageQuery(t.pages[1]));
    EXPECT_NE(lines.back().find(kLongEquation), std::string::npos);
    const TimelineSpot* span = at(g.x(250), g.bandTop(SequenceSpan::Kind::Navigation) + 5);
    EXPECT_EQ(spotTooltip(t, *span), std::vector<std::string>{spanTooltip(t, t.spans[0])});
}

TEST(TimelineZoomTest, FitZoomAboutAPointAndScroll) {
    TimelineZoom zoom(1150, 500);
    zoom.setView(575, 200);
    zoom.fit();
    EXPECT_DOUBLE_EQ(zoom.scale(), 0.5);
    EXPECT_EQ(zoom.contentWidth(), 575);  // the session's end shows
    EXPECT_EQ(zoom.scrollX(), 0);

    // The picture's point under the pointer stays under it.
    const double x = zoom.pictureX(400), y = zoom.pictureY(100);
    zoom.zoomBy(TimelineZoom::kStep, 400, 100);
    EXPECT_DOUBLE_EQ(zoom.scale(), 0.625);
    EXPECT_NEAR(zoom.pictureX(400), x, 1.0 / zoom.scale());
    EXPECT_NEAR(zoom.pictureY(100), y, 1.0 / zoom.scale());

    // Scrolling stays within the picture.
    zoom.scrollTo(-50, 100000);
    EXPECT_EQ(zoom.scrollX(), 0);
    EXPECT_EQ(zoom.scrollY(), zoom.contentHeight() - 200);
    // Neither smaller nor larger than the limits, however often asked.
    for (int i = 0; i < 100; ++i) zoom.zoomBy(TimelineZoom::kStep);
    EXPECT_DOUBLE_EQ(zoom.scale(), TimelineZoom::kMaximum);
    for (int i = 0; i < 100; ++i) zoom.zoomBy(1 / TimelineZoom::kStep);
    EXPECT_DOUBLE_EQ(zoom.scale(), TimelineZoom::kMinimum);
    EXPECT_EQ(zoom.scrollX(), 0);
    zoom.fit();
    EXPECT_DOUBLE_EQ(zoom.scale(), 0.5);
}

class TimelineWindowTest : public ::testing::Test {
protected:
    TimelineWindowTest() : window(env, dialogs, sample(), dir.path() + "\\dupont_chrono.svg") {}

    // A key of the drawing, with Ctrl held or not, as the keyboard gives it.
    void press(WPARAM key, bool control) {
        BYTE keys[256];
        ::GetKeyboardState(keys);
        keys[VK_CONTROL] = control ? 0x80 : 0;
        ::SetKeyboardState(keys);
        ::SendMessageW(window.canvas(), WM_KEYDOWN, key, 0);
        keys[VK_CONTROL] = 0;
        ::SetKeyboardState(keys);
    }
    // The pointer over a point of the picture.
    LPARAM pointAt(double x, double y) const {
        const TimelineZoom& zoom = window.zoom();
        return MAKELPARAM(static_cast<int>(x * zoom.scale()) - zoom.scrollX(),
                          static_cast<int>(y * zoom.scale()) - zoom.scrollY());
    }

    testing::TempDir dir;
    WinDialogs dialogs;
    LocalFileSystem fs;
    testing::FixedClock clock;
    testing::RecordingProgress progress;
    Env env{dialogs, fs, clock, progress};
    WinTimelineWindow window;
};

TEST_F(TimelineWindowTest, OpensFittedAndZoomsWithTheKeyboard) {
    ASSERT_TRUE(window.open());
    const TimelineZoom& zoom = window.zoom();
    EXPECT_EQ(zoom.contentWidth(), zoom.viewWidth());
    // Resized, it stays fitted until the operator zooms.
    const auto resize = [&](int width) {
        ::SetWindowPos(window.window(), nullptr, 0, 0, width, 500,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    };
    resize(900);
    EXPECT_EQ(zoom.contentWidth(), zoom.viewWidth());
    const double fitted = zoom.scale();
    press(VK_ADD, true);
    EXPECT_DOUBLE_EQ(zoom.scale(), fitted * TimelineZoom::kStep);
    press(VK_OEM_PLUS, true);
    EXPECT_DOUBLE_EQ(zoom.scale(), fitted * TimelineZoom::kStep * TimelineZoom::kStep);
    press(VK_OEM_MINUS, true);
    EXPECT_DOUBLE_EQ(zoom.scale(), fitted * TimelineZoom::kStep);
    press(VK_RIGHT, false);
    EXPECT_GT(zoom.scrollX(), 0);
    resize(700);  // zoomed: the scale stays
    EXPECT_DOUBLE_EQ(zoom.scale(), fitted * TimelineZoom::kStep);
    resize(900);
    press('0', true);
    EXPECT_DOUBLE_EQ(zoom.scale(), fitted);
    EXPECT_EQ(zoom.scrollX(), 0);
    resize(700);
    EXPECT_EQ(zoom.contentWidth(), zoom.viewWidth());
    resize(900);
    press(VK_ADD, false);  // without Ctrl: no zoom
    EXPECT_DOUBLE_EQ(zoom.scale(), fitted);
}

TEST_F(TimelineWindowTest, TooltipsAndTheQueryOfAResultPage) {
    ASSERT_TRUE(window.open());
    const SessionTimeline t = sample();
    const TimelineGeometry g(t);
    ::SendMessageW(window.canvas(), WM_MOUSEMOVE, 0,
                   pointAt(g.x(60), g.barTop(0) + TimelineGeometry::kBarHeight / 2));
    EXPECT_NE(window.tooltipText().find(L"accueil"), std::wstring::npos);
    EXPECT_NE(window.tooltipText().find(L"\r\n"), std::wstring::npos);  // one line each

    // The equation, shortened in the drawing, is whole in its tooltip.
    press(VK_ADD, true);
    press(VK_ADD, true);
    const EquationLabel* equation = g.equationLabel(1);
    ASSERT_NE(equation, nullptr);
    ::SendMessageW(window.canvas(), WM_MOUSEMOVE, 0,
                   pointAt(equation->x + 20, g.equationBaseline(1, equation->row) - 3));
    EXPECT_NE(window.tooltipText().find(widen(kLongEquation)), std::wstring::npos);

    ::SendMessageW(window.canvas(), WM_MOUSEMOVE, 0, pointAt(g.x(560), g.height() - 2));
    EXPECT_EQ(window.tooltipText(), L"");

    ::SendMessageW(window.canvas(), WM_LBUTTONDOWN, MK_LBUTTON, pointAt(g.x(200), g.markerY(1)));
    ::SendMessageW(window.canvas(), WM_LBUTTONUP, 0, pointAt(g.x(200), g.markerY(1)));
    EXPECT_NE(window.statusText().find(L"requête : " + widen(kLongEquation)), std::wstring::npos);
}

// Left for another window and come back to, the timeline gives the keyboard to the control that
// had it: the drawing, whose keys zoom and scroll, or the button, reached with Tab.
TEST_F(TimelineWindowTest, ComingBackTheKeyboardIsWhereItWas) {
    ASSERT_TRUE(window.open());
    const HWND other =
        ::CreateWindowExW(0, L"STATIC", L"autre fenêtre", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300,
                          nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(other, nullptr);
    const auto leaveAndComeBack = [&] {
        ::SetForegroundWindow(other);
        ASSERT_EQ(::GetActiveWindow(), other);
        ::SetForegroundWindow(window.window());
        ASSERT_EQ(::GetActiveWindow(), window.window());
    };
    EXPECT_EQ(::GetFocus(), window.canvas());
    leaveAndComeBack();
    EXPECT_EQ(::GetFocus(), window.canvas());

    MSG tab{window.canvas(), WM_KEYDOWN, VK_TAB, 0, 0, {}};
    EXPECT_TRUE(window.preTranslate(tab));
    const HWND button = ::GetFocus();
    ASSERT_TRUE(::IsChild(window.window(), button));
    ASSERT_NE(button, window.canvas());
    leaveAndComeBack();
    EXPECT_EQ(::GetFocus(), button);
    ::DestroyWindow(other);
}

TEST_F(TimelineWindowTest, SavesThePictureAsSvgFromItsOwnDialog) {
    ASSERT_TRUE(window.open());
    const HWND mainOwner = ::GetDesktopWindow();  // no box is shown: only who owns them counts
    dialogs.setOwner(mainOwner);
    const std::string path = dir.path() + "\\image.svg";
    dialogs.answerNextSave(widen(path));
    window.saveImageAs();
    EXPECT_TRUE(dir.read("image.svg").starts_with("<?xml"));
    EXPECT_NE(window.statusText().find(widen(path)), std::wstring::npos);
    EXPECT_EQ(dialogs.owner(), mainOwner);  // the main window owns the next boxes again
}

}  // namespace
}  // namespace tovik
