/*
 * Strips a "vers cadre : " prefix, matched without regard to case, from a frame field; a bare "- "
 * target becomes empty text.
 */
#include "analysis/extract_target_frame.h"

#include "text/text.h"

namespace tovik {

std::string extractTargetFrame(std::string_view frame) {
    constexpr std::string_view kPrefix = "vers cadre : ";
    if (frame.size() < kPrefix.size() || !equalsNoCase(frame.substr(0, kPrefix.size()), kPrefix))
        return std::string(frame);
    std::string_view target = frame.substr(kPrefix.size());
    // Only exactly "- " gives empty text: "-" or "- x" is returned as it stands.
    if (target == "- ") return {};
    return std::string(target);
}

}  // namespace tovik
