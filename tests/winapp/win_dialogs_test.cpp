// The boxes of a run and the progress window: the progress window stays above every other window,
// so every box shown while it is up must come above it, or nobody could see or answer it and the
// run would wait for ever.
#include "winapp/win_dialogs.h"

#include <gtest/gtest.h>

#include <cwchar>

#include "text/cp1252.h"
#include "winapp/progress_window.h"

namespace tovik {
namespace {

constexpr wchar_t kBoxTitle[] = L"Boîte pendant une analyse";

// What the box was, seen from inside its own message loop; the box is then answered.
struct BoxSeen {
    HWND progress = nullptr;
    bool shown = false;
    HWND owner = nullptr;
    bool topmost = false;
    bool aboveProgress = false;
};
BoxSeen* watched = nullptr;

BOOL CALLBACK keepIfTheBox(HWND window, LPARAM found) {
    wchar_t className[16] = {};
    wchar_t title[64] = {};
    ::GetClassNameW(window, className, 16);
    ::GetWindowTextW(window, title, 64);
    if (std::wcscmp(className, L"#32770") != 0 || std::wcscmp(title, kBoxTitle) != 0) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

// The box this test shows, on this thread: a box of the same title shown by another test program
// at the same moment is not this one, and answering it would leave this one up for ever.
HWND theBox() {
    HWND box = nullptr;
    ::EnumThreadWindows(::GetCurrentThreadId(), keepIfTheBox, reinterpret_cast<LPARAM>(&box));
    return box;
}

VOID CALLBACK lookAtTheBox(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND box = theBox();
    if (!box || !watched) return;
    ::KillTimer(nullptr, timer);
    watched->shown = true;
    watched->owner = ::GetWindow(box, GW_OWNER);
    watched->topmost = (::GetWindowLongW(box, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    for (HWND below = ::GetWindow(box, GW_HWNDNEXT); below; below = ::GetWindow(below, GW_HWNDNEXT))
        if (below == watched->progress) watched->aboveProgress = true;
    ::PostMessageW(box, WM_COMMAND, IDOK, 0);
}

class RunBoxesTest : public ::testing::Test {
protected:
    void SetUp() override {
        main_ = ::CreateWindowExW(0, L"STATIC", L"fenêtre principale", WS_OVERLAPPEDWINDOW, 0, 0,
                                  400, 300, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(main_, nullptr);
        ::ShowWindow(main_, SW_SHOWNORMAL);
        dialogs_.setOwner(main_);
        dialogs_.setProgressWindow(&progress_);
    }
    void TearDown() override {
        progress_.close();
        ::DestroyWindow(main_);
    }

    // Shows a box through the program's own call and looks at it while it is up.
    BoxSeen showBox() {
        BoxSeen seen;
        seen.progress = progress_.window();
        watched = &seen;
        const UINT_PTR timer = ::SetTimer(nullptr, 0, 50, lookAtTheBox);
        dialogs_.message("Erreur dans la création du fichier"_cp, Icon::Information,
                         "Boîte pendant une analyse"_cp);
        ::KillTimer(nullptr, timer);
        watched = nullptr;
        return seen;
    }

    HWND main_ = nullptr;
    WinProgressView progress_;
    WinDialogs dialogs_;
};

TEST_F(RunBoxesTest, WhileTheProgressWindowShowsItOwnsTheBoxesWhichComeAboveIt) {
    progress_.open();
    ASSERT_NE(progress_.window(), nullptr);
    EXPECT_TRUE(::GetWindowLongW(progress_.window(), GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_EQ(dialogs_.boxOwner(), progress_.window());
    const BoxSeen seen = showBox();
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.owner, progress_.window());
    EXPECT_TRUE(seen.topmost);
    EXPECT_TRUE(seen.aboveProgress);
    // The main window takes the keyboard back once the box is answered.
    EXPECT_EQ(::GetActiveWindow(), main_);
}

TEST_F(RunBoxesTest, WithoutTheProgressWindowTheMainWindowOwnsTheBoxes) {
    EXPECT_EQ(dialogs_.boxOwner(), main_);
    progress_.open();
    progress_.close();
    EXPECT_EQ(dialogs_.boxOwner(), main_);
    const BoxSeen seen = showBox();
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.owner, main_);
}

}  // namespace
}  // namespace tovik
