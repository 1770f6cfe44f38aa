#include "trace/trace_event.h"

namespace tovik {

std::string_view eventShortName(EventCode code) {
    switch (code) {
        case EventCode::SessionOpening:
            return "OSess";
        case EventCode::SessionClosing:
            return "FSess";
        case EventCode::NavigationStart:
            return "ONavig";
        case EventCode::NavigationEnd:
            return "FNavig";
        case EventCode::NoteTakingStart:
            return "ONotes";
        case EventCode::NoteTakingEnd:
            return "FNotes";
        case EventCode::PageCall:
            return "DNav";
        case EventCode::LoadStart:
            return "DCharg";
        case EventCode::LoadEnd:
            return "FCharg";
        case EventCode::PageEnd:
            return "FNav";
        case EventCode::PageDisplayed:
            return "PostTrace";
        case EventCode::Title:
            return "Titre";
        case EventCode::WindowOpening:
            return "OFen";
        case EventCode::NewLink:
            return "NouvLiaison";
        case EventCode::WindowClosing:
            return "FFen";
        case EventCode::MouseOver:
            return "MOver";
        case EventCode::MouseDown:
            return "MDown";
        default:
            return {};
    }
}

namespace {
constexpr auto kNotFound = std::string_view::npos;
}

std::string_view pageOrigin(std::string_view c) {
    return c.substr(0, c.find(';'));
}

std::string_view pageFrame(std::string_view c) {
    std::size_t first = c.find(';');
    if (first == kNotFound) return {};
    std::size_t second = c.find(';', first + 1);
    if (second == kNotFound) return c.substr(first + 1);
    return c.substr(first + 1, second - first - 1);
}

std::string_view pageAddress(std::string_view c) {
    std::size_t first = c.find(';');
    std::size_t second = first == kNotFound ? kNotFound : c.find(';', first + 1);
    if (second == kNotFound) return c;
    return c.substr(second + 1);
}

std::string_view mouseTag(std::string_view c) {
    return c.substr(0, c.find(';'));
}

std::string_view mouseAddress(std::string_view c) {
    std::size_t first = c.find(';');
    if (first == kNotFound) return c;
    return c.substr(first + 1);
}

}  // namespace tovik
