// The main window of the Windows program: the users folder, the two lists, the report area and
// the menus. It draws what its presenter decides and forwards every menu item and list event to
// it; a run goes on a worker thread and comes back through the window's message queue.
#pragma once

#include <windows.h>

#include <memory>
#include <thread>
#include <vector>

#include "presenter/main_presenter.h"
#include "presenter/main_view.h"
#include "run/program.h"
#include "winapp/about_window.h"
#include "winapp/kept_focus.h"
#include "winapp/layout.h"
#include "winapp/progress_window.h"
#include "winapp/timeline_window.h"
#include "winapp/win_dialogs.h"
#include "winapp/window_thread.h"

namespace tovik {

// The identifier of a menu command in WM_COMMAND.
int menuCommandId(MenuCommand command);

class WinMainWindow final : public MainView {
public:
    WinMainWindow(Program& program, WinDialogs& dialogs);
    ~WinMainWindow() override;

    // Makes and shows the window, then fills it; false when it cannot be made.
    bool create(int showCommand);
    HWND window() const { return window_; }
    MainPresenter& presenter() { return presenter_; }
    // F1 and the keyboard moves between the controls; true when the message was handled.
    bool preTranslate(MSG& message);

    // The controls, for the scripted test mode.
    HWND userList() const { return userList_; }
    HWND sessionList() const { return sessionList_; }
    // The timeline window opened last, while it is open; null otherwise.
    WinTimelineWindow* timelineWindow() const;
    // The smallest size of the window that cuts none of its controls, frame and menu included.
    SIZE minimumSize() const;

    // MainView
    void showFolder(std::string_view text) override;
    void showUsers(const std::vector<std::string>& names) override;
    void showSessions(const std::vector<std::string>& lines) override;
    std::optional<std::size_t> selectedUser() const override;
    std::vector<std::size_t> selectedSessions() const override;
    void showReport(std::string_view text) override;
    void appendReport(std::string_view text) override;
    void setMenusEnabled(bool enabled) override;
    void setListsEnabled(bool enabled) override;
    void setTimelineEnabled(bool enabled) override;
    void startWork(std::unique_ptr<WorkerJob> job) override;
    void openTimeline(SessionTimeline timeline, std::string imagePath) override;
    void openAbout() override;
    void closeAbout() override;
    void openHelp(const std::string& nativePath) override;
    void closeWindow() override;
    std::unique_ptr<ImportDialog> makeImportDialog() override;

private:
    // The message that tells the window thread the worker is done.
    static constexpr UINT kWorkDoneMessage = WM_APP + 2;

    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK userListProcedure(HWND list, UINT message, WPARAM wParam, LPARAM lParam,
                                              UINT_PTR id, DWORD_PTR data);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void buildMenus();
    void buildControls();
    void placeControls();
    void keepMinimumSize(MINMAXINFO& info) const;
    // Moved to a screen of another resolution: the place Windows suggests, the controls again.
    void dpiChanged(const RECT& suggested);
    // The top of the users and sessions panel, under the folder box.
    static int panelTop(const Layout& layout);
    // WM_ACTIVATE; true when handled whole.
    bool activated(WPARAM wParam);
    void command(int id);
    void listEvent(int id, int code);
    void workDone();
    void restoreFocus();
    // Leaving this window (or starting a run): the control that has the keyboard is kept.
    void keepFocus();
    // The keyboard to the control kept, else to the users list; false when neither can take it.
    bool giveFocusBack();

    Program& program_;
    WinDialogs& dialogs_;
    MainPresenter presenter_;
    HWND window_ = nullptr;
    HMENU menuBar_ = nullptr;
    HWND rule_ = nullptr;
    HWND folderLabel_ = nullptr;
    HWND folderBox_ = nullptr;
    HWND userLabel_ = nullptr;
    HWND sessionLabel_ = nullptr;
    HWND reportLabel_ = nullptr;
    HWND userList_ = nullptr;
    HWND sessionList_ = nullptr;
    HWND reportBox_ = nullptr;
    HFONT font_ = nullptr;
    HACCEL accelerators_ = nullptr;
    int panelTop_ = 0;
    AboutWindow about_;
    std::vector<std::unique_ptr<WinTimelineWindow>> timelines_;
    bool timelineOpened_ = false;  // by the job that has just finished
    // The control that had the keyboard when this window last lost it, or when the last run
    // started: it has it again when the window comes back, as in a dialog box.
    KeptFocus keptFocus_;
    bool pressedOnChosenUser_ = false;

    // The run on the worker thread, and what it talks to.
    struct Work;
    std::unique_ptr<Work> work_;
};

}  // namespace tovik
