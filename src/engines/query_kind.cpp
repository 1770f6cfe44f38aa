#include "engines/query_kind.h"

#include <array>
#include <utility>

#include "text/cp1252.h"

namespace tovik {

namespace {

constexpr std::array<std::pair<QueryKind, std::string_view>, 7> kTexts = {{
    {QueryKind::Call, "Appel"},
    {QueryKind::IndirectCall, "Appel Indirect"},
    {QueryKind::AdvancedCall, "Appel Avancé"_cp},
    {QueryKind::Thematic, "Thématique"_cp},
    {QueryKind::Simple, "Simple"},
    {QueryKind::Advanced, "Avancée"_cp},
    {QueryKind::Unanalysed, "***"},
}};

}  // namespace

std::string_view queryKindText(QueryKind kind) {
    for (const auto& [named, text] : kTexts)
        if (named == kind) return text;
    return {};
}

QueryKind queryKindOf(std::string_view text) {
    if (text.empty()) return QueryKind::None;
    for (const auto& [kind, named] : kTexts)
        if (named == text) return kind;
    return QueryKind::Other;
}

std::optional<std::size_t> searchKindIndex(QueryKind kind) {
    switch (kind) {
        case QueryKind::Simple:
            return 0;
        case QueryKind::Advanced:
            return 1;
        case QueryKind::Thematic:
            return 2;
        default:
            return std::nullopt;
    }
}

}  // namespace tovik
