/*
 * Returns what follows a "vers cadre : " prefix, compared without regard to case; a bare "- "
 * becomes empty text, and any other text comes back whole.
 */
#include "analysis/extraire_vers_cadre.h"

#include "text/text.h"

namespace tovik {

std::string extraire_vers_cadre(std::string_view cadre) {
    constexpr std::string_view kPrefix = "vers cadre : ";
    if (cadre.size() < kPrefix.size() || !equalsNoCase(cadre.substr(0, kPrefix.size()), kPrefix))
        return std::string(cadre);
    std::string_view vers = cadre.substr(kPrefix.size());
    if (vers == "- ") return {};
    return std::string(vers);
}

}  // namespace tovik
