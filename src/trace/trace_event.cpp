#include "trace/trace_event.h"

namespace tovik {

std::string_view eventShortName(std::int32_t code) {
    switch (code) {
        case 1:
            return "OSess";
        case 2:
            return "FSess";
        case 3:
            return "ONavig";
        case 4:
            return "FNavig";
        case 5:
            return "ONotes";
        case 6:
            return "FNotes";
        case 10:
            return "DNav";
        case 11:
            return "DCharg";
        case 12:
            return "FCharg";
        case 13:
            return "FNav";
        case 14:
            return "PostTrace";
        case 20:
            return "Titre";
        case 30:
            return "OFen";
        case 31:
            return "NouvLiaison";
        case 32:
            return "FFen";
        case 40:
            return "MOver";
        case 41:
            return "MDown";
        default:
            return {};
    }
}

namespace {
constexpr auto npos = std::string_view::npos;
}

std::string pageOrigin(std::string_view c) {
    return std::string(c.substr(0, c.find(';')));
}

std::string pageFrame(std::string_view c) {
    std::size_t first = c.find(';');
    if (first == npos) return {};
    std::size_t second = c.find(';', first + 1);
    if (second == npos) return std::string(c.substr(first + 1));
    return std::string(c.substr(first + 1, second - first - 1));
}

std::string pageAddress(std::string_view c) {
    std::size_t first = c.find(';');
    std::size_t second = first == npos ? npos : c.find(';', first + 1);
    if (second == npos) return std::string(c);
    return std::string(c.substr(second + 1));
}

std::string mouseTag(std::string_view c) {
    return std::string(c.substr(0, c.find(';')));
}

std::string mouseAddress(std::string_view c) {
    std::size_t first = c.find(';');
    if (first == npos) return std::string(c);
    return std::string(c.substr(first + 1));
}

}  // namespace tovik
