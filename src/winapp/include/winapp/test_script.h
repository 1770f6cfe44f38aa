// The scripted test mode (tovik-at.exe --test-script FILE): the steps of an operator played on
// the real window, one at a time, each after the previous one and its run are over. One step a
// line (UTF-8), blank lines and lines starting with "#" skipped:
//   touch PATH       makes an empty file (the window is up and filled)
//   wait-file PATH   waits until the file exists (the test is ready for the next steps)
//   user NAME        chooses the user, as a click on it
//   all-sessions     selects every session
//   session LINE     selects that session line alone
//   lock PATH        opens the file (made when missing) for no one else to write or replace, as
//                    a spreadsheet showing it does, until the program ends
//   size W H         asks the main window to be W x H pixels (it keeps its least size)
//   save PATH        the next save dialog is answered with PATH without being shown
//   menu COMMAND     global, per-session, timeline, quit, delete-report, help, about
// A step that cannot be played ends the program with exit status 3.
#pragma once

#include <windows.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "winapp/main_window.h"
#include "winapp/win_dialogs.h"

namespace tovik {

class TestScript {
public:
    // nullopt when the file cannot be read.
    static std::optional<TestScript> load(const std::filesystem::path& file);

    // Plays the steps from the window thread's message loop.
    void start(WinMainWindow& window, WinDialogs& dialogs);

private:
    explicit TestScript(std::vector<std::wstring> steps) : steps_(std::move(steps)) {}
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void tick();
    // False when the step cannot be played; `done` false when it must be tried again later.
    bool play(const std::wstring& step, bool& done);
    // The steps on the window's controls and the file system; nullopt when `verb` is none of them.
    std::optional<bool> playOnWindow(const std::wstring& verb, const std::wstring& argument);

    std::vector<std::wstring> steps_;
    std::size_t next_ = 0;
    bool playing_ = false;
    WinMainWindow* window_ = nullptr;
    WinDialogs* dialogs_ = nullptr;
    HWND timer_ = nullptr;
};

}  // namespace tovik
