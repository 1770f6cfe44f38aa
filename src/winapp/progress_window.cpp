#include "winapp/progress_window.h"

#include <commctrl.h>

#include "winapp/layout.h"
#include "winapp/win_text.h"

namespace tovik {

namespace {

constexpr wchar_t kClassName[] = L"TovikAtProgressWindow";
constexpr wchar_t kFirstComment[] = L"Veuillez patienter";

// The band along the top is drawn in the selection's colours.
LRESULT CALLBACK progressProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CTLCOLORSTATIC &&
        reinterpret_cast<HWND>(lParam) == ::GetWindow(window, GW_CHILD)) {
        HDC dc = reinterpret_cast<HDC>(wParam);
        ::SetTextColor(dc, ::GetSysColor(COLOR_HIGHLIGHTTEXT));
        ::SetBkColor(dc, ::GetSysColor(COLOR_HIGHLIGHT));
        return reinterpret_cast<LRESULT>(::GetSysColorBrush(COLOR_HIGHLIGHT));
    }
    // A click never activates it: the main window keeps the keyboard.
    if (message == WM_MOUSEACTIVATE) return MA_NOACTIVATE;
    return ::DefWindowProcW(window, message, wParam, lParam);
}

void registerClass() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = progressProc;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_WAIT);
    windowClass.hbrBackground = ::GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = kClassName;
    ::RegisterClassExW(&windowClass);
}

}  // namespace

WinProgressView::~WinProgressView() {
    close();
}

void WinProgressView::create() {
    static const bool registered = (registerClass(), true);
    static_cast<void>(registered);
    const Layout layout = Layout::of(nullptr);
    RECT area{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    const int width = layout.px(5760);
    const int height = layout.px(1890);
    HINSTANCE instance = ::GetModuleHandleW(nullptr);
    window_ =
        ::CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kClassName, L"",
                          WS_POPUP | WS_BORDER, area.left + (area.right - area.left - width) / 2,
                          area.top + (area.bottom - area.top - height) / 2, width, height, nullptr,
                          nullptr, instance, nullptr);
    header_ =
        ::CreateWindowExW(0, L"STATIC", L"  Analyse en cours",
                          WS_CHILD | WS_VISIBLE | SS_LEFT | SS_CENTERIMAGE | SS_NOPREFIX, 0, 0,
                          layout.px(5775), layout.px(315), window_, nullptr, instance, nullptr);
    comment_ = ::CreateWindowExW(0, L"STATIC", commentText_.c_str(),
                                 WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, layout.px(330),
                                 layout.px(525), layout.px(5055), layout.px(555), window_, nullptr,
                                 instance, nullptr);
    bar_ = ::CreateWindowExW(0, PROGRESS_CLASSW, L"", WS_CHILD | WS_VISIBLE, layout.px(315),
                             layout.px(1230), layout.px(5070), layout.px(330), window_, nullptr,
                             instance, nullptr);
    ::SendMessageW(bar_, PBM_SETRANGE32, 0, 100);
    headerFont_ = layout.font(9.75, true);
    commentFont_ = layout.font(9.75);
    ::SendMessageW(header_, WM_SETFONT, reinterpret_cast<WPARAM>(headerFont_), FALSE);
    ::SendMessageW(comment_, WM_SETFONT, reinterpret_cast<WPARAM>(commentFont_), FALSE);
}

void WinProgressView::open() {
    if (!made_) commentText_ = kFirstComment;
    made_ = true;
    if (!window_) create();
    ::SendMessageW(bar_, PBM_SETPOS, 0, 0);
    ::ShowWindow(window_, SW_SHOWNOACTIVATE);
    ::SetWindowPos(window_, HWND_TOPMOST, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    // Painted at once: a run on this thread gives the messages no other chance before a step.
    ::UpdateWindow(window_);
}

void WinProgressView::setComment(std::string_view text) {
    if (!made_) made_ = true;
    commentText_ = toWide(text);
    if (comment_) ::SetWindowTextW(comment_, commentText_.c_str());
}

void WinProgressView::setValue(int percent) {
    if (bar_) ::SendMessageW(bar_, PBM_SETPOS, static_cast<WPARAM>(percent), 0);
}

void WinProgressView::processEvents() {
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // The main loop still has to see it.
            ::PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
}

void WinProgressView::close() {
    if (window_) ::DestroyWindow(window_);
    window_ = header_ = comment_ = bar_ = nullptr;
    if (headerFont_) ::DeleteObject(headerFont_);
    if (commentFont_) ::DeleteObject(commentFont_);
    headerFont_ = commentFont_ = nullptr;
    // The next window starts again from its first comment, as a newly made one does.
    made_ = false;
}

}  // namespace tovik
