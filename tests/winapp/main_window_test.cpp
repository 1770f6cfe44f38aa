// The main window of the Windows program: shrunk, it keeps its controls whole; and what it says
// when the help cannot be shown.
#include "winapp/main_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/local_file_system.h"
#include "support/fixtures.h"
#include "text/cp1252.h"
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
    WinMainWindow window(program, dialogs, progress);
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
