#include "event_table/level.h"

#include <array>
#include <utility>

#include "text/cp1252.h"

namespace tovik {

namespace {

constexpr std::array<std::pair<Level, std::string_view>, 5> kTexts = {{
    {Level::Site, "Site"},
    {Level::EngineCall, "Appel"},
    {Level::EngineResults, "Résultats"_cp},
    {Level::Report, "Rapport"},
    {Level::LocalPage, "Page locale"},
}};

}  // namespace

std::string_view levelText(Level level) {
    for (const auto& [named, text] : kTexts)
        if (named == level) return text;
    return {};
}

Level levelOf(std::string_view text) {
    if (text.empty()) return Level::None;
    for (const auto& [level, named] : kTexts)
        if (named == text) return level;
    return Level::Other;
}

}  // namespace tovik
