// The colours of the sites of one picture. A fixed palette that colour-blind readers can tell
// apart (Paul Tol's "muted" scheme) is given to the sites in the order in which they first appear,
// so that the sites of a picture have distinct colours and a site keeps its colour each time the
// picture is drawn. Past the palette's nine colours, the same colours come again with stripes,
// then with a cross-hatch, then plain again, and so on.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace tovik {

inline constexpr std::array<std::string_view, 9> kSitePalette = {"#cc6677", "#332288", "#ddcc77",
                                                                 "#117733", "#88ccee", "#882255",
                                                                 "#44aa99", "#999933", "#aa4499"};

enum class SitePattern { Plain, Stripes, CrossHatch };
inline constexpr std::size_t kSitePatterns = 3;

struct SiteColour {
    std::size_t colour = 0;  // index into kSitePalette
    SitePattern pattern = SitePattern::Plain;

    friend bool operator==(const SiteColour&, const SiteColour&) = default;
};

// The colour of the site that appears `order`-th in the picture (0 for the first).
SiteColour siteColour(std::size_t order);

}  // namespace tovik
