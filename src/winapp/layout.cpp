#include "winapp/layout.h"

#include <cmath>

namespace tovik {

namespace {

// GetDpiForWindow exists from Windows 10 1607 on: looked up, so that older systems still start.
using DpiForWindow = UINT(WINAPI*)(HWND);

DpiForWindow dpiForWindow() {
    static const auto function = reinterpret_cast<DpiForWindow>(reinterpret_cast<void*>(
        ::GetProcAddress(::GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    return function;
}

}  // namespace

Layout Layout::of(HWND window) {
    // Per monitor: the resolution of the screen the window is on.
    if (window && dpiForWindow())
        if (const UINT dpi = dpiForWindow()(window)) return Layout(static_cast<int>(dpi));
    HDC dc = ::GetDC(window);
    const int dpi = ::GetDeviceCaps(dc, LOGPIXELSY);
    ::ReleaseDC(window, dc);
    return Layout(dpi);
}

HFONT Layout::font(double points, bool bold) const {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    LOGFONTW face = metrics.lfMessageFont;
    face.lfHeight = -std::lround(points * dpi_ / 72.0);
    face.lfWidth = 0;
    face.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    return ::CreateFontIndirectW(&face);
}

void setChildFonts(HWND parent, HFONT font) {
    ::EnumChildWindows(
        parent,
        [](HWND child, LPARAM value) -> BOOL {
            ::SendMessageW(child, WM_SETFONT, static_cast<WPARAM>(value), FALSE);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(font));
}

}  // namespace tovik
