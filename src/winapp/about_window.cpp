#include "winapp/about_window.h"

#include "presenter/window_texts.h"
#include "text/cp1252.h"
#include "text/version.h"
#include "winapp/layout.h"
#include "winapp/resource_ids.h"
#include "winapp/win_text.h"

namespace tovik {

namespace {

constexpr wchar_t kClassName[] = L"TovikAtAboutWindow";

HWND child(HWND parent, const wchar_t* windowClass, const std::wstring& text, DWORD style,
           const RECT& place, DWORD exStyle = 0) {
    return ::CreateWindowExW(exStyle, windowClass, text.c_str(), WS_CHILD | WS_VISIBLE | style,
                             place.left, place.top, place.right, place.bottom, parent, nullptr,
                             ::GetModuleHandleW(nullptr), nullptr);
}

RECT place(const Layout& layout, int x, int y, int w, int h) {
    return {layout.px(x), layout.px(y), layout.px(w), layout.px(h)};
}

}  // namespace

LRESULT CALLBACK AboutWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<AboutWindow*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
        case WM_NCCREATE:
            ::SetWindowLongPtrW(window, GWLP_USERDATA,
                                reinterpret_cast<LONG_PTR>(
                                    reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
            break;
        case WM_DRAWITEM:
            if (self) self->drawLogo(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            return TRUE;
        case WM_CTLCOLORSTATIC:
            // The read-only text box on the window's own colour, as the labels.
            ::SetBkColor(reinterpret_cast<HDC>(wParam), ::GetSysColor(COLOR_BTNFACE));
            return reinterpret_cast<LRESULT>(::GetSysColorBrush(COLOR_BTNFACE));
        case WM_CLOSE:
            if (self) {
                self->close();
                return 0;
            }
            break;
        default:
            break;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

void AboutWindow::open(HWND mainWindow) {
    if (!window_) {
        HINSTANCE instance = ::GetModuleHandleW(nullptr);
        static const bool registered = [instance] {
            WNDCLASSEXW windowClass{};
            windowClass.cbSize = sizeof windowClass;
            windowClass.lpfnWndProc = procedure;
            windowClass.hInstance = instance;
            windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
            windowClass.hbrBackground = ::GetSysColorBrush(COLOR_BTNFACE);
            windowClass.hIcon = ::LoadIconW(instance, MAKEINTRESOURCEW(TOVIK_ICON_RESOURCE));
            windowClass.lpszClassName = kClassName;
            return ::RegisterClassExW(&windowClass) != 0;
        }();
        static_cast<void>(registered);

        const Layout layout = Layout::of(mainWindow);
        const DWORD style = WS_CAPTION | WS_SYSMENU | WS_POPUP;
        RECT frame{0, 0, layout.px(5790), layout.px(3750)};
        ::AdjustWindowRectEx(&frame, style, FALSE, WS_EX_DLGMODALFRAME);
        const int width = frame.right - frame.left;
        const int height = frame.bottom - frame.top;
        RECT area{};
        ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
        // No owner: the main window can come to the front over it, and then closes it.
        window_ = ::CreateWindowExW(WS_EX_DLGMODALFRAME, kClassName, L"A propos du logiciel", style,
                                    area.left + (area.right - area.left - width) / 2,
                                    area.top + (area.bottom - area.top - height) / 2, width, height,
                                    nullptr, nullptr, instance, this);
        font_ = layout.font(8);
        logo_ = static_cast<HBITMAP>(::LoadImageW(instance, MAKEINTRESOURCEW(TOVIK_LOGO_BITMAP),
                                                  IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
        largeLogo_ =
            static_cast<HBITMAP>(::LoadImageW(instance, MAKEINTRESOURCEW(TOVIK_LOGO_LARGE_BITMAP),
                                              IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
        // Drawn by the window at the place's size: the logo grows with the resolution.
        child(window_, L"STATIC", L"", SS_OWNERDRAW, place(layout, 60, 105, 1395, 810));
        child(window_, L"STATIC", withCrLf(toWide(aboutHeader())), SS_LEFT | SS_NOPREFIX,
              place(layout, 1560, 135, 3870, 690));
        child(window_, L"EDIT", toWide(aboutText()),
              ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP,
              place(layout, 120, 1095, 5505, 1980), WS_EX_CLIENTEDGE);
        child(window_, L"STATIC", toWide("Version " + std::string(kVersion)), SS_LEFT,
              place(layout, 270, 3285, 1440, 240));
        setChildFonts(window_, font_);
    }
    ::ShowWindow(window_, SW_SHOWNORMAL);
    ::SetForegroundWindow(window_);
}

// The logo at its own size where it fits exactly (96 dots per inch), otherwise the large one
// scaled down to the place, smoothed.
void AboutWindow::drawLogo(const DRAWITEMSTRUCT& item) const {
    const RECT& area = item.rcItem;
    const int width = area.right - area.left, height = area.bottom - area.top;
    BITMAP size{};
    HBITMAP logo = logo_;
    if (logo_ && ::GetObjectW(logo_, sizeof size, &size) &&
        (size.bmWidth != width || size.bmHeight != height) && largeLogo_) {
        logo = largeLogo_;
        ::GetObjectW(largeLogo_, sizeof size, &size);
    }
    if (!logo) return;
    HDC source = ::CreateCompatibleDC(item.hDC);
    HGDIOBJ old = ::SelectObject(source, logo);
    ::SetStretchBltMode(item.hDC, HALFTONE);
    ::SetBrushOrgEx(item.hDC, 0, 0, nullptr);
    ::StretchBlt(item.hDC, area.left, area.top, width, height, source, 0, 0, size.bmWidth,
                 size.bmHeight, SRCCOPY);
    ::SelectObject(source, old);
    ::DeleteDC(source);
}

void AboutWindow::close() {
    if (window_) ::DestroyWindow(window_);
    window_ = nullptr;
    for (HBITMAP* bitmap : {&logo_, &largeLogo_}) {
        if (*bitmap) ::DeleteObject(*bitmap);
        *bitmap = nullptr;
    }
    if (font_) ::DeleteObject(font_);
    font_ = nullptr;
}

}  // namespace tovik
