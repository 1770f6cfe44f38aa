// The kind of request an engine's page makes, as the event table's "type de requête" column
// writes it. The texts live here and nowhere else: the URL analysis names a kind, the table
// writes its text, and whoever reads the table back turns the text into a kind again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tovik {

enum class QueryKind : std::uint8_t {
    None,          // not an engine's page: the empty text
    Call,          // "Appel": the engine's home page
    IndirectCall,  // "Appel Indirect": a click-through page of the engine
    AdvancedCall,  // "Appel Avancé": the advanced search form
    Thematic,      // "Thématique": a directory page, or a search within a theme
    Simple,        // "Simple": a simple query
    Advanced,      // "Avancée": an advanced or complex query
    Unanalysed,    // "***": any other page of the engine
    Other,         // a text no analysis writes (a table edited by hand): its text is kept aside
};

// The column's text of a kind; the empty text for None and Other.
std::string_view queryKindText(QueryKind kind);

// The kind whose text is exactly `text` (case counts); None for the empty text, Other for any
// text that names no kind.
QueryKind queryKindOf(std::string_view text);

// The kinds that count as a query submitted to an engine, in the order the synthesis and the
// measures count them: Simple, Advanced, Thematic. nullopt for any other kind.
std::optional<std::size_t> searchKindIndex(QueryKind kind);
inline constexpr std::size_t kSearchKindCount = 3;

}  // namespace tovik
