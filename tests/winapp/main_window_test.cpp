// The main window of the Windows program: shrunk, it keeps its controls whole; the timeline a job
// opens comes in front of it, and the keyboard finds its control again when the operator comes
// back; and what it says when the help cannot be shown.
#include "winapp/main_window.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engines/load_engines.h"
#include "io/local_file_system.h"
#include "platform/wide_text.h"
#include "support/fixtures.h"
#include "text/cp1252.h"
#include "winapp/control_ids.h"
#include "winapp/help_viewer.h"

namespace tovik {
namespace {

std::vector<HWND> childrenOf(HWND parent) {
    std::vector<HWND> children;
    ::EnumChildWindows(
        parent,
        [](HWND child, LPARAM list) -> BOOL {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&children));
    return children;
}

class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest() {
        program.config.programDir = dir.path();
        program.config.savePathUsers = dir.path();
    }
    // The main window, once destroyed, ends the message loop: that end is not for the next test.
    ~MainWindowTest() override {
        MSG message;
        while (::PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
    }

    testing::TempDir dir;
    WinDialogs dialogs;
    LocalFileSystem fs;
    testing::FixedClock clock;
    WinProgressView progress;
    Program program{Env{dialogs, fs, clock, progress}};
};

TEST_F(MainWindowTest, ShrunkItKeepsEveryControlWhole) {
    WinMainWindow window(program, dialogs);
    ASSERT_TRUE(window.create(SW_SHOWNOACTIVATE));

    for (const SIZE asked : {SIZE{80, 60}, SIZE{window.minimumSize().cx + 200, 120}}) {
        ::SetWindowPos(window.window(), nullptr, 0, 0, asked.cx, asked.cy,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        RECT frame{};
        ::GetWindowRect(window.window(), &frame);
        EXPECT_EQ(frame.bottom - frame.top, window.minimumSize().cy);
        EXPECT_GE(frame.right - frame.left, window.minimumSize().cx);
        RECT client{};
        ::GetClientRect(window.window(), &client);
        const std::vector<HWND> children = childrenOf(window.window());
        EXPECT_GE(children.size(), 9u);
        for (HWND child : children) {
            RECT place{};
            ::GetWindowRect(child, &place);
            ::MapWindowPoints(nullptr, window.window(), reinterpret_cast<POINT*>(&place), 2);
            EXPECT_GE(place.left, client.left);
            EXPECT_GE(place.top, client.top);
            EXPECT_LE(place.right, client.right) << "control " << ::GetDlgCtrlID(child);
            EXPECT_LE(place.bottom, client.bottom) << "control " << ::GetDlgCtrlID(child);
        }
    }
}

// A row of one of the main window's lists chosen, and told through the window's own dispatch as
// a click tells it.
void choose(WinMainWindow& window, HWND list, int row) {
    if (list == window.userList()) {
        ::SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
    } else {
        ::SendMessageW(list, LB_SETSEL, TRUE, row);
    }
    ::SendMessageW(window.window(), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(list), LBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(list));
}

// The window thread's messages, as the program's loop handles them, until `done` or 60 s.
template <typename Done>
bool pumpUntil(WinMainWindow& window, Done done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        MSG message;
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (window.preTranslate(message)) continue;
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// "Chronologie de la session" asked from the menu: the timeline the job opens is the window in
// front, with the keyboard; back in the main window, the keyboard is where it was before the job,
// and later where the operator left it.
TEST_F(MainWindowTest, TheTimelineOpenedComesInFrontAndTheKeyboardComesBackWhereItWas) {
    // The example user martin, with two sessions.
    std::filesystem::copy(std::string(TOVIK_SOURCE_DIR) + "/examples/Users/martin",
                          dir.path() + "\\martin", std::filesystem::copy_options::recursive);
    dir.write("Users.txt", testing::crlf({"martin"}));
    loadEngines(program.env, std::string(TOVIK_SOURCE_DIR) + "/data", program.engines);
    WinMainWindow window(program, dialogs);
    ASSERT_TRUE(window.create(SW_SHOWNORMAL));
    dialogs.setOwner(window.window());
    dialogs.setProgressWindow(&progress);
    choose(window, window.userList(), 0);
    ASSERT_EQ(::SendMessageW(window.sessionList(), LB_GETCOUNT, 0, 0), 2);
    choose(window, window.sessionList(), 0);
    ::SetFocus(window.sessionList());
    ASSERT_EQ(::GetForegroundWindow(), window.window());

    ::SendMessageW(window.window(), WM_COMMAND, MAKEWPARAM(menuCommandId(MenuCommand::Timeline), 0),
                   0);
    // The job ends on the window thread, timeline opened or not: the lists are usable again.
    ASSERT_TRUE(pumpUntil(window, [&] { return ::IsWindowEnabled(window.sessionList()) != 0; }));
    const WinTimelineWindow* timeline = window.timelineWindow();
    ASSERT_NE(timeline, nullptr);
    EXPECT_EQ(::GetForegroundWindow(), timeline->window());
    EXPECT_EQ(::GetActiveWindow(), timeline->window());
    EXPECT_EQ(::GetFocus(), timeline->canvas());

    // The operator comes back to the main window, then goes to the timeline and back again.
    ::SetForegroundWindow(window.window());
    EXPECT_EQ(::GetActiveWindow(), window.window());
    EXPECT_EQ(::GetFocus(), window.sessionList());
    const HWND report = ::GetDlgItem(window.window(), winapp::kReportBoxId);
    ::SetFocus(report);
    ::SetForegroundWindow(timeline->window());
    EXPECT_EQ(::GetActiveWindow(), timeline->window());
    ::SetForegroundWindow(window.window());
    EXPECT_EQ(::GetFocus(), report);

    // A job that opens no timeline gives the keyboard back where it was before it.
    ::SetFocus(window.sessionList());
    dialogs.answerNextSave(widen(dir.path() + "\\martin\\at\\martin_synt.csv"));
    ::SendMessageW(window.window(), WM_COMMAND,
                   MAKEWPARAM(menuCommandId(MenuCommand::PerSessionSynthesis), 0), 0);
    ASSERT_FALSE(::IsWindowEnabled(window.sessionList()));
    ASSERT_TRUE(pumpUntil(window, [&] { return ::IsWindowEnabled(window.sessionList()) != 0; }));
    EXPECT_EQ(::GetForegroundWindow(), window.window());
    EXPECT_EQ(::GetFocus(), window.sessionList());
    EXPECT_TRUE(dir.exists("martin/at/martin_synt.csv"));
}

// The help viewer missing or failing, the operator is told where the help file is and how to
// open it without the program.
TEST(HelpNotShownTest, NamesTheHelpFileAndHowToOpenIt) {
    const std::string file = "C:\\Programmes\\tovik-at\\aide\\tovik-at.chm";
    for (HelpShown why : {HelpShown::NoViewer, HelpShown::NotOpened}) {
        const std::string text = helpNotShownText(why, file);
        EXPECT_NE(text.find("\r\n" + file + "\r\n"), std::string::npos) << text;
        EXPECT_NE(text.find("double-clic dans l'Explorateur de fichiers"), std::string::npos);
        EXPECT_NE(text.find("« Débloquer »"_cp), std::string::npos);
    }
    EXPECT_NE(helpNotShownText(HelpShown::NoViewer, file).find("hhctrl.ocx"), std::string::npos);
    EXPECT_NE(helpNotShownText(HelpShown::NoViewer, file),
              helpNotShownText(HelpShown::NotOpened, file));
}

}  // namespace
}  // namespace tovik
