// The level of a page, as the event table's "niveau" column writes it. The texts live here and
// nowhere else: the analysis names a level, the table writes its text, and whoever reads the
// table back turns the text into a level again.
#pragma once

#include <cstdint>
#include <string_view>

namespace tovik {

enum class Level : std::uint8_t {
    None,           // not a page: the empty text
    Site,           // "Site": a page of a site
    EngineCall,     // "Appel": an engine's page without a search equation
    EngineResults,  // "Résultats": an engine's page with a search equation or a theme
    Report,         // "Rapport": the user's report page
    LocalPage,      // "Page locale": a page under the users folder
    Other,          // a text the analysis never writes (a table edited by hand): kept aside
};

// The column's text of a level; the empty text for None and Other.
std::string_view levelText(Level level);

// The level whose text is exactly `text` (case counts); None for the empty text, Other for any
// text that names no level.
Level levelOf(std::string_view text);

}  // namespace tovik
