#include "event_table/level.h"

#include "text/cp1252.h"
#include "text/text_table.h"

namespace tovik {

namespace {

constexpr TextTable<Level, 5> kTexts = {{
    {Level::Site, "Site"},
    {Level::EngineCall, "Appel"},
    {Level::EngineResults, "Résultats"_cp},
    {Level::Report, "Rapport"},
    {Level::LocalPage, "Page locale"},
}};

}  // namespace

std::string_view levelText(Level level) {
    return textOf(kTexts, level);
}

Level levelOf(std::string_view text) {
    if (text.empty()) return Level::None;
    return valueOf(kTexts, text).value_or(Level::Other);
}

}  // namespace tovik
