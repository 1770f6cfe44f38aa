#include "timeline/site_colour.h"

namespace tovik {

SiteColour siteColour(std::size_t order) {
    const std::size_t round = order / kSitePalette.size();
    return {order % kSitePalette.size(), static_cast<SitePattern>(round % kSitePatterns)};
}

}  // namespace tovik
