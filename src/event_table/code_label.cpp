#include "event_table/code_label.h"

namespace tovik {

std::string_view codeLabel(EventCode code) {
    switch (code) {
        case EventCode::SessionOpening:
            return kLabelSessionOpening;
        case EventCode::SessionClosing:
            return kLabelSessionClosing;
        case EventCode::NavigationStart:
            return kLabelNavigationStart;
        case EventCode::NavigationEnd:
            return kLabelNavigationEnd;
        case EventCode::NoteTakingStart:
            return kLabelNoteTakingStart;
        case EventCode::NoteTakingEnd:
            return kLabelNoteTakingEnd;
        case EventCode::PageCall:
            return kLabelPageCall;
        case EventCode::PageEnd:
            return kLabelPageEnd;
        case EventCode::PageDisplayed:
            return kLabelPageDisplayed;
        case EventCode::WindowOpening:
            return kLabelWindowOpening;
        case EventCode::WindowClosing:
            return kLabelWindowClosing;
        case EventCode::MouseDown:
            return kLabelClick;
        default:
            return {};
    }
}

}  // namespace tovik
