#include "event_table/code_label.h"

namespace tovik {

std::string_view codeLabel(std::int32_t code) {
    switch (code) {
        case 1:
            return kLabelSessionOpening;
        case 2:
            return kLabelSessionClosing;
        case 3:
            return kLabelNavigationStart;
        case 4:
            return kLabelNavigationEnd;
        case 5:
            return kLabelNoteTakingStart;
        case 6:
            return kLabelNoteTakingEnd;
        case 10:
            return kLabelPageCall;
        case 13:
            return kLabelPageEnd;
        case 14:
            return kLabelPageDisplayed;
        case 30:
            return kLabelWindowOpening;
        case 32:
            return kLabelWindowClosing;
        case 41:
            return kLabelClick;
        default:
            return {};
    }
}

}  // namespace tovik
