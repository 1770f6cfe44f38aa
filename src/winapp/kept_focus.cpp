#include "winapp/kept_focus.h"

namespace tovik {

namespace {

bool canTakeKeyboard(HWND window, HWND control) {
    return control && ::IsChild(window, control) && ::IsWindowEnabled(control);
}

}  // namespace

void KeptFocus::keep(HWND window) {
    const HWND focus = ::GetFocus();
    if (focus && ::IsChild(window, focus)) control_ = focus;
}

bool KeptFocus::giveBack(HWND window, std::initializer_list<HWND> others) const {
    if (canTakeKeyboard(window, control_)) {
        ::SetFocus(control_);
        return true;
    }
    for (HWND control : others) {
        if (!canTakeKeyboard(window, control)) continue;
        ::SetFocus(control);
        return true;
    }
    return false;
}

}  // namespace tovik
