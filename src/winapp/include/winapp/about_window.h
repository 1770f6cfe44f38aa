// The About window: what the program is for, who made it, where news are published, its version.
// It does not block the main window; the main window closes it when it becomes active again.
#pragma once

#include <windows.h>

#include <string>

namespace tovik {

class AboutWindow {
public:
    ~AboutWindow() { close(); }

    // Made when closed, then brought forward.
    void open(HWND mainWindow);
    void close();
    HWND window() const { return window_; }

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void drawLogo(const DRAWITEMSTRUCT& item) const;

    HWND window_ = nullptr;
    HFONT font_ = nullptr;
    HBITMAP logo_ = nullptr;       // 93 x 54, for 96 dots per inch
    HBITMAP largeLogo_ = nullptr;  // three times as large
};

}  // namespace tovik
