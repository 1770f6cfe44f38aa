#include "engines/query_kind.h"

#include "text/cp1252.h"
#include "text/text_table.h"

namespace tovik {

namespace {

constexpr TextTable<QueryKind, 7> kTexts = {{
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
    return textOf(kTexts, kind);
}

QueryKind queryKindOf(std::string_view text) {
    if (text.empty()) return QueryKind::None;
    return valueOf(kTexts, text).value_or(QueryKind::Other);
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
