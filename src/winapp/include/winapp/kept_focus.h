// The control of a window that had the keyboard when the operator left the window, given back
// when the window comes back, as a dialog box does: left to the frame, the keyboard would reach
// nothing, neither typing nor Tab nor the window's keys.
#pragma once

#include <windows.h>

#include <initializer_list>

namespace tovik {

class KeptFocus {
public:
    // Keeps the control of `window` that has the keyboard; the one kept before when none has.
    void keep(HWND window);
    // The keyboard to the control kept, else to the first of `others` that can take it (a child
    // of `window`, enabled); false when none can.
    bool giveBack(HWND window, std::initializer_list<HWND> others) const;
    void forget() { control_ = nullptr; }

private:
    HWND control_ = nullptr;
};

}  // namespace tovik
