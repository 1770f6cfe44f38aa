// Sizes and fonts of the windows: the places are given in twips, as the forms were drawn, and
// become pixels at the screen's resolution (15 twips a pixel at 96 dots per inch).
#pragma once

#include <windows.h>

namespace tovik {

class Layout {
public:
    explicit Layout(int dpi) : dpi_(dpi > 0 ? dpi : 96) {}
    // The resolution of the window's screen (the system's for no window).
    static Layout of(HWND window);

    int px(int twips) const { return ::MulDiv(twips, dpi_, 1440); }
    int dpi() const { return dpi_; }
    // The dialog font of the system at `points` (the forms use 8 points).
    HFONT font(double points, bool bold = false) const;

private:
    int dpi_;
};

// Gives every child of `parent` the font.
void setChildFonts(HWND parent, HFONT font);

}  // namespace tovik
