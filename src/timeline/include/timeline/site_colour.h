// One colour per site, the same on every run and every host: a hash of the server's name, folded
// to one case, picks a colour of a fixed palette.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace tovik {

inline constexpr std::array<std::string_view, 16> kSitePalette = {
    "#1f77b4", "#ff7f0e", "#2ca02c", "#d62728", "#9467bd", "#8c564b", "#e377c2", "#bcbd22",
    "#17becf", "#393b79", "#637939", "#8c6d31", "#843c39", "#7b4173", "#3182bd", "#e6550d"};

// Index into kSitePalette of a server name (Windows-1252).
std::size_t siteColour(std::string_view server);

}  // namespace tovik
