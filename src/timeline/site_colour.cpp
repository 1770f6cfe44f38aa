#include "timeline/site_colour.h"

#include <cstdint>

#include "text/text.h"

namespace tovik {

// FNV-1a over the bytes: std::hash may differ from one library to another.
std::size_t siteColour(std::string_view server) {
    std::uint32_t hash = 2166136261u;
    for (char c : server) {
        hash ^= static_cast<unsigned char>(foldCase(c));
        hash *= 16777619u;
    }
    return hash % kSitePalette.size();
}

}  // namespace tovik
