#include "winapp/help_viewer.h"

#include <windows.h>

#include "platform/wide_text.h"

namespace tovik {

namespace {

// HtmlHelpW as hhctrl.ocx exports it; HH_DISPLAY_TOPIC is its command 0.
using HtmlHelpFunction = HWND(WINAPI*)(HWND, LPCWSTR, UINT, DWORD_PTR);
constexpr UINT kDisplayTopic = 0;

HtmlHelpFunction htmlHelp() {
    static const HtmlHelpFunction function = []() -> HtmlHelpFunction {
        HMODULE library = ::LoadLibraryW(L"hhctrl.ocx");
        if (!library) return nullptr;
        return reinterpret_cast<HtmlHelpFunction>(
            reinterpret_cast<void*>(::GetProcAddress(library, "HtmlHelpW")));
    }();
    return function;
}

}  // namespace

bool openHtmlHelp(const std::string& nativePath) {
    const HtmlHelpFunction function = htmlHelp();
    if (!function) return false;
    const std::wstring path = widen(nativePath);
    // The viewer is a window of its own, not owned by the main window: it stays open beside it.
    return function(::GetDesktopWindow(), path.c_str(), kDisplayTopic, 0) != nullptr;
}

}  // namespace tovik
