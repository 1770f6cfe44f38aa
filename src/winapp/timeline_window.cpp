#include "winapp/timeline_window.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <cmath>

#include "run/timeline_command.h"
#include "text/cp1252.h"
#include "text/paths.h"
#include "timeline/timeline_texts.h"
#include "winapp/layout.h"
#include "winapp/resource_ids.h"
#include "winapp/timeline_painter.h"
#include "winapp/win_text.h"

namespace tovik {

namespace {

constexpr wchar_t kFrameClass[] = L"TovikAtTimelineWindow";
constexpr wchar_t kCanvasClass[] = L"TovikAtTimelineCanvas";
constexpr int kSaveButtonId = 301;
// A bar one pixel wide can still be pointed at from this many pixels away.
constexpr double kPointerSlack = 3.0;
constexpr int kLineStep = 40;
constexpr DWORD kFrameStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
// The row under the drawing, in twips: its margins and the button's height.
constexpr int kMargin = 90;
constexpr int kButtonWidth = 2100;
constexpr int kButtonHeight = 345;

int bottomRowHeight(const Layout& layout) {
    return 2 * layout.px(kMargin) + layout.px(kButtonHeight);
}
constexpr std::string_view kClickHint =
    "Cliquer sur une page de résultats pour voir sa requête."_cp;

bool registerClasses() {
    HINSTANCE instance = ::GetModuleHandleW(nullptr);
    WNDCLASSEXW frame{};
    frame.cbSize = sizeof frame;
    frame.lpfnWndProc = ::DefWindowProcW;
    frame.hInstance = instance;
    frame.hIcon = ::LoadIconW(instance, MAKEINTRESOURCEW(TOVIK_ICON_RESOURCE));
    frame.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    frame.hbrBackground = ::GetSysColorBrush(COLOR_BTNFACE);
    frame.lpszClassName = kFrameClass;
    WNDCLASSEXW canvas = frame;
    canvas.style = CS_DBLCLKS;
    canvas.hIcon = nullptr;
    canvas.hbrBackground = nullptr;  // painted whole, without flicker
    canvas.lpszClassName = kCanvasClass;
    return ::RegisterClassExW(&frame) != 0 && ::RegisterClassExW(&canvas) != 0;
}

// Key state as the keyboard gives it with the message being handled.
bool controlDown() {
    return (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
}

}  // namespace

WinTimelineWindow::WinTimelineWindow(Env& env, WinDialogs& dialogs, SessionTimeline timeline,
                                     std::string imagePath)
    : env_(env),
      dialogs_(dialogs),
      timeline_(std::move(timeline)),
      imagePath_(std::move(imagePath)),
      geometry_(timeline_),
      spots_(timelineSpots(timeline_, geometry_)),
      zoom_(geometry_.width(), geometry_.height()) {}

WinTimelineWindow::~WinTimelineWindow() {
    if (window_) ::DestroyWindow(window_);
    if (font_) ::DeleteObject(font_);
}

// The picture at its own size when the screen has room; else as wide as the screen allows, and as
// high as the picture is at the scale that fits that width.
SIZE WinTimelineWindow::openingSize(const RECT& area) const {
    const Layout layout = Layout::of(nullptr);
    const int edges = ::GetSystemMetrics(SM_CXVSCROLL) + 4;  // the scroll bar and the sunken edge
    RECT frame{0, 0, 0, 0};
    ::AdjustWindowRectEx(&frame, kFrameStyle, FALSE, 0);
    const int frameWidth = frame.right - frame.left, frameHeight = frame.bottom - frame.top;
    const int drawingWidth =
        std::min<int>(static_cast<int>(geometry_.width() * layout.dpi() / 96.0),
                      (area.right - area.left) * 9 / 10 - frameWidth - edges);
    const double scale = drawingWidth / geometry_.width();
    const int height =
        static_cast<int>(geometry_.height() * scale) + edges + bottomRowHeight(layout);
    return {drawingWidth + edges + frameWidth,
            std::min<int>(height + frameHeight, (area.bottom - area.top) * 9 / 10)};
}

bool WinTimelineWindow::open() {
    static const bool registered = registerClasses();
    if (!registered) return false;
    RECT area{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    const SIZE size = openingSize(area);
    window_ = ::CreateWindowExW(0, kFrameClass, toWide(timelineTitle(timeline_)).c_str(),
                                kFrameStyle, area.left + (area.right - area.left - size.cx) / 2,
                                area.top + (area.bottom - area.top - size.cy) / 2, size.cx, size.cy,
                                nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
    if (!window_) return false;
    ::SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    ::SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(frameProcedure));
    buildControls();
    ::ShowWindow(window_, SW_SHOWNORMAL);
    ::UpdateWindow(window_);
    ::SetFocus(canvas_);
    return true;
}

void WinTimelineWindow::buildControls() {
    HINSTANCE instance = ::GetModuleHandleW(nullptr);
    canvas_ = ::CreateWindowExW(WS_EX_CLIENTEDGE, kCanvasClass, L"",
                                WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL | WS_TABSTOP, 0, 0,
                                0, 0, window_, nullptr, instance, nullptr);
    ::SetWindowLongPtrW(canvas_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    ::SetWindowLongPtrW(canvas_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(canvasProcedure));
    status_ = ::CreateWindowExW(0, L"STATIC", toWide(kClickHint).c_str(),
                                WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX | SS_ENDELLIPSIS, 0,
                                0, 0, 0, window_, nullptr, instance, nullptr);
    saveButton_ = ::CreateWindowExW(
        0, L"BUTTON", toWide("Enregistrer l'image…"_cp).c_str(),
        WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 0, 0, 0, window_,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(kSaveButtonId)), instance, nullptr);

    tooltip_ =
        ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                          WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                          CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr, instance, nullptr);
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    // The whole drawing is one tool, whose text follows the spot under the pointer.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = canvas_;
    tool.uId = reinterpret_cast<UINT_PTR>(canvas_);
    tool.lpszText = LPSTR_TEXTCALLBACKW;
    ::SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    // Wide enough for an address; the tooltip then breaks its lines where the text does.
    ::SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, Layout::of(window_).px(9000));
    ::SendMessageW(tooltip_, TTM_SETDELAYTIME, TTDT_AUTOPOP, 30000);
    placeControls();
}

void WinTimelineWindow::placeControls() {
    const Layout layout = Layout::of(window_);
    if (font_) ::DeleteObject(font_);
    font_ = layout.font(8);
    setChildFonts(window_, font_);
    // The tooltip measures its lines in the font it draws them with.
    ::SendMessageW(tooltip_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    RECT client{};
    ::GetClientRect(window_, &client);
    const int margin = layout.px(kMargin);
    const int buttonWidth = layout.px(kButtonWidth);
    const int buttonHeight = layout.px(kButtonHeight);
    const int rowTop = static_cast<int>(client.bottom) - margin - buttonHeight;
    const int width = static_cast<int>(client.right);
    ::MoveWindow(canvas_, 0, 0, width, std::max(rowTop - margin, 1), TRUE);
    ::MoveWindow(saveButton_, width - margin - buttonWidth, rowTop, buttonWidth, buttonHeight,
                 TRUE);
    ::MoveWindow(status_, margin, rowTop + layout.px(60),
                 std::max(width - 3 * margin - buttonWidth, 1), buttonHeight, TRUE);
}

bool WinTimelineWindow::preTranslate(MSG& message) {
    if (!window_ || (message.hwnd != window_ && !::IsChild(window_, message.hwnd))) return false;
    return ::IsDialogMessageW(window_, &message) != 0;
}

LRESULT CALLBACK WinTimelineWindow::frameProcedure(HWND window, UINT message, WPARAM wParam,
                                                   LPARAM lParam) {
    auto* self = reinterpret_cast<WinTimelineWindow*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self || self->window_ != window) return ::DefWindowProcW(window, message, wParam, lParam);
    return self->frameMessage(message, wParam, lParam);
}

LRESULT CALLBACK WinTimelineWindow::canvasProcedure(HWND window, UINT message, WPARAM wParam,
                                                    LPARAM lParam) {
    auto* self = reinterpret_cast<WinTimelineWindow*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    // Once the frame is going, its drawing is only a window being destroyed.
    if (!self || self->canvas_ != window) return ::DefWindowProcW(window, message, wParam, lParam);
    return self->canvasMessage(message, wParam, lParam);
}

LRESULT WinTimelineWindow::frameMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    HWND window = window_;
    switch (message) {
        case WM_SIZE:
            placeControls();
            return 0;
        case WM_GETMINMAXINFO: {
            // The button and a useful part of the drawing stay whole.
            const Layout layout = Layout::of(window_);
            auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
            info->ptMinTrackSize = {layout.px(5400), layout.px(3600)};
            return 0;
        }
        case WM_ACTIVATE:
            if (activated(wParam)) return 0;
            break;
        case WM_COMMAND:
            if (LOWORD(wParam) == kSaveButtonId) saveImageAs();
            if (LOWORD(wParam) == IDCANCEL) ::DestroyWindow(window_);
            return 0;
        case WM_DPICHANGED: {
            const auto* suggested = reinterpret_cast<const RECT*>(lParam);
            ::SetWindowPos(window_, nullptr, suggested->left, suggested->top,
                           suggested->right - suggested->left, suggested->bottom - suggested->top,
                           SWP_NOZORDER | SWP_NOACTIVATE);
            placeControls();
            return 0;
        }
        case WM_DESTROY:
            window_ = canvas_ = status_ = saveButton_ = tooltip_ = nullptr;
            keptFocus_.forget();
            hovered_ = nullptr;
            break;
        default:
            break;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

// As in a dialog box, the control that had the keyboard when the window was left has it again when
// the window comes back: left to the frame, the keyboard would neither zoom nor scroll the drawing.
bool WinTimelineWindow::activated(WPARAM wParam) {
    if (LOWORD(wParam) == WA_INACTIVE) {
        keptFocus_.keep(window_);
        return false;
    }
    // Minimized, the window takes no keyboard.
    return HIWORD(wParam) == 0 && keptFocus_.giveBack(window_, {canvas_});
}

LRESULT WinTimelineWindow::canvasMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    HWND canvas = canvas_;
    switch (message) {
        case WM_SIZE:
            zoom_.setView(LOWORD(lParam), HIWORD(lParam));
            // Fitted, the session's end shows whatever the window's size, until the operator
            // zooms.
            if (followsWidth_ && LOWORD(lParam) > 0) zoom_.fit();
            updateScrollBars();
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT:
            paintCanvas();
            return 0;
        case WM_HSCROLL:
            scroll(SB_HORZ, LOWORD(wParam));
            return 0;
        case WM_VSCROLL:
            scroll(SB_VERT, LOWORD(wParam));
            return 0;
        case WM_MOUSEWHEEL:
            wheel(wParam, lParam, false);
            return 0;
        case WM_MOUSEHWHEEL:
            wheel(wParam, lParam, true);
            return 0;
        case WM_GETDLGCODE:
            return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_KEYDOWN:
            if (key(wParam)) return 0;
            break;
        case WM_LBUTTONDOWN:
            ::SetFocus(canvas_);
            clicked(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
            return 0;
        case WM_MOUSEMOVE:
            pointerMoved(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
            return 0;
        case WM_LBUTTONUP:
        case WM_CAPTURECHANGED:
            dragging_ = false;
            if (message == WM_LBUTTONUP) ::ReleaseCapture();
            return 0;
        case WM_NOTIFY: {
            auto* info = reinterpret_cast<NMTTDISPINFOW*>(lParam);
            if (info->hdr.code != TTN_GETDISPINFOW) break;
            info->lpszText = tipText_.empty() ? nullptr : tipText_.data();
            return 0;
        }
        default:
            break;
    }
    return ::DefWindowProcW(canvas, message, wParam, lParam);
}

void WinTimelineWindow::paintCanvas() {
    PAINTSTRUCT paint;
    HDC dc = ::BeginPaint(canvas_, &paint);
    RECT client{};
    ::GetClientRect(canvas_, &client);
    // Drawn aside, then shown at once: no flicker while zooming or scrolling.
    HDC memory = ::CreateCompatibleDC(dc);
    HBITMAP bitmap = ::CreateCompatibleBitmap(dc, std::max<LONG>(client.right, 1),
                                              std::max<LONG>(client.bottom, 1));
    HGDIOBJ old = ::SelectObject(memory, bitmap);
    ::FillRect(memory, &client, ::GetSysColorBrush(COLOR_APPWORKSPACE));
    {
        TimelinePainter painter(memory, zoom_.scale(), zoom_.scrollX(), zoom_.scrollY());
        painter.paint(timeline_, geometry_);
    }
    ::BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
    ::SelectObject(memory, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    ::EndPaint(canvas_, &paint);
}

void WinTimelineWindow::updateScrollBars() {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    info.nMax = zoom_.contentWidth() - 1;
    info.nPage = static_cast<UINT>(zoom_.viewWidth());
    info.nPos = zoom_.scrollX();
    ::SetScrollInfo(canvas_, SB_HORZ, &info, TRUE);
    info.nMax = zoom_.contentHeight() - 1;
    info.nPage = static_cast<UINT>(zoom_.viewHeight());
    info.nPos = zoom_.scrollY();
    ::SetScrollInfo(canvas_, SB_VERT, &info, TRUE);
    ::InvalidateRect(canvas_, nullptr, FALSE);
}

void WinTimelineWindow::scroll(int bar, WORD request) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    ::GetScrollInfo(canvas_, bar, &info);
    const int page = static_cast<int>(info.nPage);
    int position = info.nPos;
    switch (request) {
        case SB_LINEUP:
            position -= kLineStep;
            break;
        case SB_LINEDOWN:
            position += kLineStep;
            break;
        case SB_PAGEUP:
            position -= page;
            break;
        case SB_PAGEDOWN:
            position += page;
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            position = info.nTrackPos;
            break;
        case SB_TOP:
            position = 0;
            break;
        case SB_BOTTOM:
            position = info.nMax;
            break;
        default:
            return;
    }
    if (bar == SB_HORZ)
        zoom_.scrollTo(position, zoom_.scrollY());
    else
        zoom_.scrollTo(zoom_.scrollX(), position);
    updateScrollBars();
}

// As in the Linux window, the wheel zooms about the pointer; tilted (or with Shift) it moves the
// drawing sideways.
void WinTimelineWindow::wheel(WPARAM wParam, LPARAM lParam, bool horizontal) {
    const int delta = GET_WHEEL_DELTA_WPARAM(wParam);
    if (delta == 0) return;
    if (horizontal || (GET_KEYSTATE_WPARAM(wParam) & MK_SHIFT)) {
        const int step = delta * kLineStep * 3 / WHEEL_DELTA;
        zoom_.scrollTo(zoom_.scrollX() + (horizontal ? step : -step), zoom_.scrollY());
    } else {
        POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ::ScreenToClient(canvas_, &at);
        zoom_.zoomBy(delta > 0 ? TimelineZoom::kStep : 1 / TimelineZoom::kStep, at.x, at.y);
        followsWidth_ = false;
    }
    updateScrollBars();
}

bool WinTimelineWindow::key(WPARAM virtualKey) {
    const bool control = controlDown();
    const bool zoomIn = control && (virtualKey == VK_ADD || virtualKey == VK_OEM_PLUS);
    const bool zoomOut = control && (virtualKey == VK_SUBTRACT || virtualKey == VK_OEM_MINUS);
    const bool fit = control && (virtualKey == '0' || virtualKey == VK_NUMPAD0);
    if (zoomIn || zoomOut || fit) followsWidth_ = fit;
    if (zoomIn)
        zoom_.zoomBy(TimelineZoom::kStep);
    else if (zoomOut)
        zoom_.zoomBy(1 / TimelineZoom::kStep);
    else if (fit)
        zoom_.fit();
    else if (virtualKey == VK_LEFT || virtualKey == VK_RIGHT)
        zoom_.scrollTo(zoom_.scrollX() + (virtualKey == VK_LEFT ? -kLineStep : kLineStep),
                       zoom_.scrollY());
    else if (virtualKey == VK_UP || virtualKey == VK_DOWN)
        zoom_.scrollTo(zoom_.scrollX(),
                       zoom_.scrollY() + (virtualKey == VK_UP ? -kLineStep : kLineStep));
    else if (virtualKey == VK_PRIOR || virtualKey == VK_NEXT)
        zoom_.scrollTo(zoom_.scrollX(),
                       zoom_.scrollY() + (virtualKey == VK_PRIOR ? -1 : 1) * zoom_.viewHeight());
    else if (virtualKey == VK_HOME || virtualKey == VK_END)
        zoom_.scrollTo(virtualKey == VK_HOME ? 0 : zoom_.contentWidth(), zoom_.scrollY());
    else
        return false;
    updateScrollBars();
    return true;
}

const TimelineSpot* WinTimelineWindow::spotUnder(int x, int y) const {
    return spotAt(spots_, zoom_.pictureX(x), zoom_.pictureY(y), kPointerSlack / zoom_.scale());
}

void WinTimelineWindow::pointerMoved(int x, int y) {
    if (dragging_) {
        zoom_.scrollTo(dragScrollX_ - (x - dragFrom_.x), dragScrollY_ - (y - dragFrom_.y));
        updateScrollBars();
        return;
    }
    const TimelineSpot* spot = spotUnder(x, y);
    if (spot == hovered_) return;
    hovered_ = spot;
    tipText_.clear();
    if (spot) {
        for (const std::string& line : spotTooltip(timeline_, *spot)) {
            if (!tipText_.empty()) tipText_ += L"\r\n";
            // A blank after each line: some tooltips measure a line one letter short.
            tipText_ += toWide(line) + L' ';
        }
    }
    // The tooltip shown belongs to the spot left: it goes, and the next one asks for its text.
    if (tooltip_) ::SendMessageW(tooltip_, TTM_POP, 0, 0);
}

void WinTimelineWindow::clicked(int x, int y) {
    const TimelineSpot* spot = spotUnder(x, y);
    if (spot && spot->kind != TimelineSpot::Kind::Span &&
        timeline_.pages[spot->index].level == PageLevel::EngineResults) {
        setStatus(resultPageQuery(timeline_.pages[spot->index]));
        return;
    }
    // Elsewhere a press drags the drawing.
    dragging_ = true;
    dragFrom_ = {x, y};
    dragScrollX_ = zoom_.scrollX();
    dragScrollY_ = zoom_.scrollY();
    ::SetCapture(canvas_);
}

void WinTimelineWindow::setStatus(const std::string& cp1252) {
    std::wstring text = toWide(cp1252);
    for (wchar_t& c : text)
        if (c < L' ') c = L' ';
    ::SetWindowTextW(status_, text.c_str());
}

std::wstring WinTimelineWindow::statusText() const {
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(status_)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        ::GetWindowTextW(status_, text.data(), static_cast<int>(text.size()))));
    return text;
}

void WinTimelineWindow::saveImageAs() {
    std::string path;
    bool saved = false;
    {
        // The dialog and its boxes belong to this window: the main window stays behind it.
        DialogOwnerScope owner(dialogs_, window_);
        path = env_.dialogs.saveFile(SaveFileRequest{folderPart(imagePath_), namePart(imagePath_),
                                                     "Images SVG (*.svg)", "*.svg"});
        if (path.empty()) return;
        saved = saveTimelineSvg(env_, path, timeline_);
    }
    if (saved) setStatus(std::string("Image enregistrée dans "_cp) + shownPaths(path));
}

}  // namespace tovik
