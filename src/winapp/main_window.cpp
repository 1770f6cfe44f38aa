#include "winapp/main_window.h"

#include <commctrl.h>

#include <algorithm>

#include "presenter/help_command.h"
#include "text/app_title.h"
#include "text/cp1252.h"
#include "winapp/control_ids.h"
#include "winapp/help_viewer.h"
#include "winapp/import_dialog.h"
#include "winapp/layout.h"
#include "winapp/resource_ids.h"
#include "winapp/win_text.h"

namespace tovik {

using namespace winapp;

namespace {

// The form as it was drawn, in twips: its width, the folder box, and the report box under the
// lists, which takes the height the window gives it down to a least height.
constexpr int kFormWidth = 6285;
constexpr int kFormHeight = 7605;
constexpr int kFrameTop = 2;  // pixels: under the rule along the menu bar
constexpr int kLabelHeight = 195;
constexpr int kFolderBoxHeight = 525;
constexpr int kReportTop = 3120;  // from the panel's top
constexpr int kReportMinimumHeight = 600;
constexpr int kBottomMargin = 60;
constexpr DWORD kMainWindowStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

int folderBoxTop(const Layout& layout) {
    return kFrameTop + layout.px(45) + layout.px(kLabelHeight) + 1;
}

HWND makeControl(HWND parent, const wchar_t* windowClass, const std::wstring& text, DWORD style,
                 int id, DWORD exStyle = 0) {
    return ::CreateWindowExW(exStyle, windowClass, text.c_str(), WS_CHILD | WS_VISIBLE | style, 0,
                             0, 0, 0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                             ::GetModuleHandleW(nullptr), nullptr);
}

void place(HWND control, int x, int y, int w, int h) {
    ::MoveWindow(control, x, y, w, h, FALSE);
}

// The list holds the items given, in their order, none selected.
void fillList(HWND list, const std::vector<std::string>& texts) {
    ::SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    ::SendMessageW(list, LB_RESETCONTENT, 0, 0);
    for (const auto& text : texts)
        ::SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(toWide(text).c_str()));
    ::SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(list, nullptr, TRUE);
}

bool registerClass(HINSTANCE instance, WNDPROC procedure) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = ::LoadIconW(instance, MAKEINTRESOURCEW(TOVIK_ICON_RESOURCE));
    windowClass.hIconSm = static_cast<HICON>(
        ::LoadImageW(instance, MAKEINTRESOURCEW(TOVIK_ICON_RESOURCE), IMAGE_ICON,
                     ::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON), 0));
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = ::GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = kMainWindowClass;
    return ::RegisterClassExW(&windowClass) != 0;
}

}  // namespace

// The run on the worker thread and the window-thread ends it talks through.
struct WinMainWindow::Work {
    Work(WindowThread thread, Program& program, ResultPanel& panel)
        : dialogs(thread, program.env.dialogs),
          progress(thread, program.env.progress),
          panel(thread, panel),
          env{dialogs, program.env.fs, program.env.clock, progress} {}

    WindowThreadDialogs dialogs;
    WindowThreadProgress progress;
    WindowThreadPanel panel;
    Env env;
    std::unique_ptr<WorkerJob> job;
    std::thread worker;
};

WinMainWindow::WinMainWindow(Program& program, WinDialogs& dialogs)
    : program_(program), dialogs_(dialogs), presenter_(program, *this) {}

WinMainWindow::~WinMainWindow() {
    if (work_ && work_->worker.joinable()) work_->worker.join();
    about_.close();
    if (window_) ::DestroyWindow(window_);
    if (font_) ::DeleteObject(font_);
    if (accelerators_) ::DestroyAcceleratorTable(accelerators_);
}

int menuCommandId(MenuCommand command) {
    return kFirstMenuCommandId + static_cast<int>(command);
}

bool WinMainWindow::create(int showCommand) {
    HINSTANCE instance = ::GetModuleHandleW(nullptr);
    static const bool registered = registerClass(instance, procedure);
    if (!registered) return false;

    const Layout layout = Layout::of(nullptr);
    // The size of the whole client area, menu bar included, as the form was drawn.
    const DWORD style = kMainWindowStyle;
    RECT frame{0, 0, layout.px(kFormWidth), layout.px(kFormHeight) - ::GetSystemMetrics(SM_CYMENU)};
    ::AdjustWindowRectEx(&frame, style, TRUE, 0);
    RECT area{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    // At 144 dots per inch the drawn form is taller than a 768-pixel screen: the window then takes
    // the screen's height and the report box, which alone gives height, is shorter.
    const int width = std::min(frame.right - frame.left, area.right - area.left);
    const int height = std::min(frame.bottom - frame.top, area.bottom - area.top);
    window_ = ::CreateWindowExW(0, kMainWindowClass, toWide(kAppTitle).c_str(), style,
                                area.left + (area.right - area.left - width) / 2, area.top, width,
                                height, nullptr, nullptr, instance, this);
    if (!window_) return false;
    buildMenus();
    buildControls();

    ACCEL help{FVIRTKEY, VK_F1, static_cast<WORD>(menuCommandId(kF1Command))};
    accelerators_ = ::CreateAcceleratorTableW(&help, 1);

    ::ShowWindow(window_, showCommand);
    ::UpdateWindow(window_);
    presenter_.init();
    // The operator starts by choosing a user: the keyboard goes to the users list.
    ::SetFocus(userList_);
    return true;
}

void WinMainWindow::buildMenus() {
    menuBar_ = ::CreateMenu();
    for (const Menu& model : kMainMenus) {
        HMENU menu = ::CreatePopupMenu();
        for (const MenuItem& item : model.items)
            ::AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(menuCommandId(item.command)),
                          toWide(item.caption).c_str());
        ::AppendMenuW(menuBar_, MF_POPUP, reinterpret_cast<UINT_PTR>(menu),
                      toWide(model.caption).c_str());
    }
    ::SetMenu(window_, menuBar_);
}

// The rule along the top, the users folder with its label, then the selection panel: the users,
// the sessions and the report of the analyses done.
void WinMainWindow::buildControls() {
    const auto label = [this](std::string_view text) {
        return makeControl(window_, L"STATIC", toWide(text), SS_LEFT | SS_NOPREFIX, 0);
    };
    rule_ = makeControl(window_, L"STATIC", L"", SS_ETCHEDHORZ, 0);
    folderLabel_ = label("Dossier utilisateurs");
    folderBox_ =
        makeControl(window_, L"EDIT", L"", ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_TABSTOP,
                    kFolderBoxId, WS_EX_CLIENTEDGE);
    userLabel_ = label("Sélection d'un utilisateur"_cp);
    userList_ = makeControl(window_, L"LISTBOX", L"",
                            LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP,
                            kUserListId, WS_EX_CLIENTEDGE);
    ::SetWindowSubclass(userList_, userListProcedure, 0, reinterpret_cast<DWORD_PTR>(this));
    sessionLabel_ = label("Sélection des sessions à analyser"_cp);
    sessionList_ = makeControl(
        window_, L"LISTBOX", L"",
        LBS_NOTIFY | LBS_EXTENDEDSEL | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP,
        kSessionListId, WS_EX_CLIENTEDGE);
    reportLabel_ = label("Rapport des analyses effectuées"_cp);
    reportBox_ = makeControl(window_, L"EDIT", L"",
                             ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_NOHIDESEL |
                                 WS_VSCROLL | WS_HSCROLL | WS_TABSTOP,
                             kReportBoxId, WS_EX_CLIENTEDGE);
    // The report of a class grows past the edit control's default 30 000 characters.
    ::SendMessageW(reportBox_, EM_SETLIMITTEXT, 0, 0);
    placeControls();
}

// The places and the font at the window's resolution: at creation, and again when the window
// moves to a screen of another resolution.
void WinMainWindow::placeControls() {
    const Layout layout = Layout::of(window_);
    if (font_) ::DeleteObject(font_);
    font_ = layout.font(8);
    RECT client{};
    ::GetClientRect(window_, &client);

    place(rule_, 0, 0, client.right, 2);
    place(folderLabel_, layout.px(120), kFrameTop + layout.px(45), layout.px(2000),
          layout.px(kLabelHeight));
    place(folderBox_, layout.px(105), folderBoxTop(layout), layout.px(6030),
          layout.px(kFolderBoxHeight));
    panelTop_ = panelTop(layout);

    const auto panel = [&](HWND control, int x, int y, int w, int h) {
        place(control, layout.px(x), panelTop_ + layout.px(y), layout.px(w), layout.px(h));
    };
    panel(userLabel_, 105, 60, 1875, 300);
    panel(userList_, 90, 330, 2950, 2400);
    panel(sessionLabel_, 3000, 75, 2640, 210);
    panel(sessionList_, 3180, 345, 2950, 2400);
    panel(reportLabel_, 120, 2850, 2505, 210);
    // The report box takes the height left under the lists.
    const int reportTop = panelTop_ + layout.px(kReportTop);
    const int reportHeight =
        std::max(layout.px(kReportMinimumHeight),
                 static_cast<int>(client.bottom) - reportTop - layout.px(kBottomMargin));
    place(reportBox_, layout.px(105), reportTop, layout.px(6015), reportHeight);
    setChildFonts(window_, font_);
    ::RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

int WinMainWindow::panelTop(const Layout& layout) {
    return folderBoxTop(layout) + layout.px(kFolderBoxHeight) + layout.px(60);
}

SIZE WinMainWindow::minimumSize() const {
    const Layout layout = Layout::of(window_);
    RECT frame{0, 0, layout.px(kFormWidth),
               panelTop(layout) + layout.px(kReportTop + kReportMinimumHeight + kBottomMargin)};
    ::AdjustWindowRectEx(&frame, kMainWindowStyle, TRUE, 0);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

// Shrunk, the window keeps every control whole; only the report box gives height.
void WinMainWindow::keepMinimumSize(MINMAXINFO& info) const {
    const SIZE minimum = minimumSize();
    info.ptMinTrackSize = {minimum.cx, minimum.cy};
}

void WinMainWindow::dpiChanged(const RECT& suggested) {
    ::SetWindowPos(window_, nullptr, suggested.left, suggested.top,
                   suggested.right - suggested.left, suggested.bottom - suggested.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
    placeControls();
}

WinTimelineWindow* WinMainWindow::timelineWindow() const {
    if (timelines_.empty() || !timelines_.back()->isOpen()) return nullptr;
    return timelines_.back().get();
}

bool WinMainWindow::preTranslate(MSG& message) {
    for (const auto& timeline : timelines_)
        if (timeline->preTranslate(message)) return true;
    // F1 and the moves between controls belong to this window, not to the About window.
    if (!window_ || (message.hwnd != window_ && !::IsChild(window_, message.hwnd))) return false;
    if (::TranslateAcceleratorW(window_, accelerators_, &message)) return true;
    return ::IsDialogMessageW(window_, &message) != 0;
}

LRESULT CALLBACK WinMainWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self =
            static_cast<WinMainWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->window_ = window;
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<WinMainWindow*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self) return ::DefWindowProcW(window, message, wParam, lParam);
    return self->handle(message, wParam, lParam);
}

LRESULT WinMainWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WindowThread::kCallMessage:
            WindowThread::handleMessage(wParam, lParam);
            return 0;
        case kWorkDoneMessage:
            workDone();
            return 0;
        case WM_COMMAND:
            if (lParam == 0) {
                command(LOWORD(wParam));
            } else {
                listEvent(LOWORD(wParam), HIWORD(wParam));
            }
            return 0;
        case WM_ACTIVATE:
            if (activated(wParam)) return 0;
            break;
        case WM_SETCURSOR:
            if (dialogs_.busy()) {
                ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
                return TRUE;
            }
            break;
        case WM_SIZE:
            if (reportBox_) placeControls();
            return 0;
        case WM_GETMINMAXINFO:
            keepMinimumSize(*reinterpret_cast<MINMAXINFO*>(lParam));
            return 0;
        case WM_CTLCOLORSTATIC:
            // The read-only folder box keeps the white of a box that can be typed in.
            if (reinterpret_cast<HWND>(lParam) == folderBox_) {
                HDC dc = reinterpret_cast<HDC>(wParam);
                ::SetTextColor(dc, ::GetSysColor(COLOR_WINDOWTEXT));
                ::SetBkColor(dc, ::GetSysColor(COLOR_WINDOW));
                return reinterpret_cast<LRESULT>(::GetSysColorBrush(COLOR_WINDOW));
            }
            break;
        case WM_DPICHANGED:
            dpiChanged(*reinterpret_cast<const RECT*>(lParam));
            return 0;
        case WM_CLOSE:
            // The window stays while a run goes on: the run still needs it to post its report.
            if (presenter_.mayClose()) ::DestroyWindow(window_);
            return 0;
        case WM_DESTROY:
            window_ = nullptr;
            // The timeline windows go with the program.
            timelines_.clear();
            ::PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return ::DefWindowProcW(window_, message, wParam, lParam);
}

// Coming back to the main window closes the About window, and the keyboard goes back to its
// control rather than to the window itself, which would leave the operator nowhere to type nor
// move with Tab. True when the keyboard has been given back.
bool WinMainWindow::activated(WPARAM wParam) {
    if (LOWORD(wParam) == WA_INACTIVE) {
        keepFocus();
        return false;
    }
    presenter_.windowActivated();
    // Minimized, the window takes no keyboard.
    return HIWORD(wParam) == 0 && giveFocusBack();
}

void WinMainWindow::command(int id) {
    const int index = id - kFirstMenuCommandId;
    if (index < 0 || index > static_cast<int>(MenuCommand::About)) return;
    presenter_.command(static_cast<MenuCommand>(index));
}

std::unique_ptr<ImportDialog> WinMainWindow::makeImportDialog() {
    return std::make_unique<WinImportDialog>(window_);
}

void WinMainWindow::listEvent(int id, int code) {
    if (id == kUserListId && code == LBN_SELCHANGE) presenter_.userClicked();
    if (id == kSessionListId && code == LBN_SELCHANGE) presenter_.sessionSelectionChanged();
}

// A click on the user already chosen changes no selection, yet it is a click all the same: the
// sessions are read again. A double-click does what a click does, even below the last item.
LRESULT CALLBACK WinMainWindow::userListProcedure(HWND list, UINT message, WPARAM wParam,
                                                  LPARAM lParam, UINT_PTR, DWORD_PTR data) {
    auto* self = reinterpret_cast<WinMainWindow*>(data);
    const auto chosenUnder = [list](LPARAM point) {
        const LRESULT hit = ::SendMessageW(list, LB_ITEMFROMPOINT, 0, point);
        const int row = LOWORD(hit);
        return HIWORD(hit) == 0 && ::SendMessageW(list, LB_GETCURSEL, 0, 0) == row;
    };
    switch (message) {
        case WM_LBUTTONDOWN:
            self->pressedOnChosenUser_ = chosenUnder(lParam);
            break;
        case WM_LBUTTONUP: {
            const bool pressed = self->pressedOnChosenUser_;
            self->pressedOnChosenUser_ = false;
            const LRESULT result = ::DefSubclassProc(list, message, wParam, lParam);
            if (pressed && chosenUnder(lParam)) self->presenter_.userClicked();
            return result;
        }
        case WM_LBUTTONDBLCLK: {
            self->pressedOnChosenUser_ = false;
            const LRESULT result = ::DefSubclassProc(list, message, wParam, lParam);
            self->presenter_.userDoubleClicked();
            return result;
        }
        default:
            break;
    }
    return ::DefSubclassProc(list, message, wParam, lParam);
}

void WinMainWindow::showFolder(std::string_view text) {
    ::SetWindowTextW(folderBox_, withCrLf(toWide(text)).c_str());
}

void WinMainWindow::showUsers(const std::vector<std::string>& names) {
    fillList(userList_, names);
}

void WinMainWindow::showSessions(const std::vector<std::string>& lines) {
    fillList(sessionList_, lines);
    // The horizontal bar reaches the longest line.
    HDC dc = ::GetDC(sessionList_);
    HGDIOBJ old = ::SelectObject(dc, font_);
    int widest = 0;
    for (const auto& line : lines) {
        const std::wstring text = toWide(line);
        SIZE size{};
        ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
        widest = std::max(widest, static_cast<int>(size.cx));
    }
    ::SelectObject(dc, old);
    ::ReleaseDC(sessionList_, dc);
    ::SendMessageW(sessionList_, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(widest) + 8, 0);
}

std::optional<std::size_t> WinMainWindow::selectedUser() const {
    const LRESULT row = ::SendMessageW(userList_, LB_GETCURSEL, 0, 0);
    if (row == LB_ERR) return std::nullopt;
    return static_cast<std::size_t>(row);
}

std::vector<std::size_t> WinMainWindow::selectedSessions() const {
    const LRESULT count = ::SendMessageW(sessionList_, LB_GETSELCOUNT, 0, 0);
    if (count <= 0) return {};
    std::vector<int> rows(static_cast<std::size_t>(count));
    const LRESULT got = ::SendMessageW(sessionList_, LB_GETSELITEMS, static_cast<WPARAM>(count),
                                       reinterpret_cast<LPARAM>(rows.data()));
    std::vector<std::size_t> selected;
    for (LRESULT i = 0; i < got; ++i)
        selected.push_back(static_cast<std::size_t>(rows[static_cast<std::size_t>(i)]));
    return selected;
}

void WinMainWindow::showReport(std::string_view text) {
    ::SetWindowTextW(reportBox_, withCrLf(toWide(text)).c_str());
}

void WinMainWindow::appendReport(std::string_view text) {
    const auto end = static_cast<WPARAM>(::GetWindowTextLengthW(reportBox_));
    ::SendMessageW(reportBox_, EM_SETSEL, end, static_cast<LPARAM>(end));
    const std::wstring added = withCrLf(toWide(text));
    ::SendMessageW(reportBox_, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(added.c_str()));
    ::SendMessageW(reportBox_, EM_SCROLLCARET, 0, 0);
}

void WinMainWindow::setMenusEnabled(bool enabled) {
    const int count = ::GetMenuItemCount(menuBar_);
    for (int i = 0; i < count; ++i)
        ::EnableMenuItem(menuBar_, static_cast<UINT>(i),
                         MF_BYPOSITION | (enabled ? MF_ENABLED : MF_GRAYED));
    ::DrawMenuBar(window_);
}

void WinMainWindow::setListsEnabled(bool enabled) {
    // A list that goes off loses the keyboard: where it was is noted first.
    if (!enabled) keepFocus();
    ::EnableWindow(userList_, enabled);
    ::EnableWindow(sessionList_, enabled);
}

void WinMainWindow::setTimelineEnabled(bool enabled) {
    ::EnableMenuItem(menuBar_, static_cast<UINT>(menuCommandId(MenuCommand::Timeline)),
                     MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

// The job goes on a worker thread while this thread keeps the windows painted; every box, the
// progress window and the report area are reached through this thread's message queue.
void WinMainWindow::startWork(std::unique_ptr<WorkerJob> job) {
    work_ = std::make_unique<Work>(WindowThread(window_), program_, presenter_);
    work_->job = std::move(job);
    HWND window = window_;
    Work* work = work_.get();
    work_->worker = std::thread([work, window] {
        runWorkerJob(*work->job, work->env, work->panel);
        ::PostMessageW(window, kWorkDoneMessage, 0, 0);
    });
}

void WinMainWindow::workDone() {
    if (!work_) return;
    work_->worker.join();
    std::unique_ptr<WorkerJob> job = std::move(work_->job);
    work_.reset();
    timelineOpened_ = false;
    presenter_.workFinished(std::move(job));
    // A timeline the job opened stays in front: giving a control of this window the keyboard
    // would bring this window back over it.
    if (!timelineOpened_) restoreFocus();
}

// The boxes of the run have come and gone: the keyboard comes back where it was.
void WinMainWindow::restoreFocus() {
    ::SetForegroundWindow(window_);
    giveFocusBack();
}

// During a run the lists are off and nothing of this window has the keyboard: the control kept
// when the run started stays kept.
void WinMainWindow::keepFocus() {
    keptFocus_.keep(window_);
}

bool WinMainWindow::giveFocusBack() {
    return keptFocus_.giveBack(window_, {userList_});
}

// The picture of the session in a window of its own, beside the main window.
void WinMainWindow::openTimeline(SessionTimeline timeline, std::string imagePath) {
    std::erase_if(timelines_, [](const auto& window) { return !window->isOpen(); });
    auto window = std::make_unique<WinTimelineWindow>(program_.env, dialogs_, std::move(timeline),
                                                      std::move(imagePath));
    if (!window->open()) return;
    timelines_.push_back(std::move(window));
    timelineOpened_ = true;
}

void WinMainWindow::openAbout() {
    about_.open(window_);
}

void WinMainWindow::closeAbout() {
    about_.close();
}

void WinMainWindow::openHelp(const std::string& nativePath) {
    const HelpShown shown = openHtmlHelp(nativePath);
    if (shown != HelpShown::Shown)
        program_.env.dialogs.message(helpNotShownText(shown, helpFilePath(program_)), Icon::Warning,
                                     {});
}

void WinMainWindow::closeWindow() {
    if (window_) ::DestroyWindow(window_);
}

}  // namespace tovik
