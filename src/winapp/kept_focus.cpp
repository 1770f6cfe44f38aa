#include "winapp/kept_focus.h"

#include <algorithm>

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
    const auto give = [window](HWND control) {
        if (!canTakeKeyboard(window, control)) return false;
        ::SetFocus(control);
        return true;
    };
    return give(control_) || std::any_of(others.begin(), others.end(), give);
}

}  // namespace tovik
