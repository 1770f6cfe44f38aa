// The event table's vocabularies: every value written is read back as itself, and a text that
// names no value (a table edited by hand) is told apart, never taken for a near one.
#include <gtest/gtest.h>

#include <string>

#include "engines/query_kind.h"
#include "event_table/code_label.h"
#include "event_table/level.h"
#include "text/cp1252.h"

namespace tovik {
namespace {

TEST(tableValues, EveryValueReadsBackAsItself) {
    for (Level level :
         {Level::Site, Level::EngineCall, Level::EngineResults, Level::Report, Level::LocalPage}) {
        EXPECT_FALSE(levelText(level).empty());
        EXPECT_EQ(levelOf(levelText(level)), level) << levelText(level);
    }
    for (QueryKind kind :
         {QueryKind::Call, QueryKind::IndirectCall, QueryKind::AdvancedCall, QueryKind::Thematic,
          QueryKind::Simple, QueryKind::Advanced, QueryKind::Unanalysed}) {
        EXPECT_FALSE(queryKindText(kind).empty());
        EXPECT_EQ(queryKindOf(queryKindText(kind)), kind) << queryKindText(kind);
    }
    int useful = 0;
    for (int n = 0; n < 100; ++n) {
        const auto code = static_cast<EventCode>(n);
        if (!isUsefulCode(code)) continue;
        ++useful;
        EXPECT_EQ(labelCode(codeLabel(code)), code) << n;
    }
    EXPECT_EQ(useful, 12);
}

TEST(tableValues, TextsAreTheTablesBytes) {
    EXPECT_EQ(levelText(Level::EngineResults), "R\xe9sultats");
    EXPECT_EQ(levelText(Level::LocalPage), "Page locale");
    EXPECT_EQ(queryKindText(QueryKind::AdvancedCall), "Appel Avanc\xe9");
    EXPECT_EQ(queryKindText(QueryKind::Unanalysed), "***");
    EXPECT_EQ(codeLabel(EventCode::PageDisplayed),
              "Page affich\xe9"
              "e");
    EXPECT_EQ(levelText(Level::None), "");
    EXPECT_EQ(queryKindText(QueryKind::None), "");
}

TEST(tableValues, OtherTextsNameNoValue) {
    for (const std::string text : {"site", "Site ", "Resultats", "appel", "Forum"}) {
        EXPECT_EQ(levelOf(text), Level::Other) << text;
        EXPECT_EQ(queryKindOf(text), QueryKind::Other) << text;
        EXPECT_FALSE(labelCode(text).has_value()) << text;
    }
    EXPECT_EQ(levelOf(""), Level::None);
    EXPECT_EQ(queryKindOf(""), QueryKind::None);
    EXPECT_FALSE(labelCode("").has_value());
    EXPECT_FALSE(labelCode("fin page").has_value());
}

TEST(tableValues, TheSubmittedQueryKindsInCountingOrder) {
    EXPECT_EQ(searchKindIndex(QueryKind::Simple), 0u);
    EXPECT_EQ(searchKindIndex(QueryKind::Advanced), 1u);
    EXPECT_EQ(searchKindIndex(QueryKind::Thematic), 2u);
    for (QueryKind kind : {QueryKind::None, QueryKind::Call, QueryKind::IndirectCall,
                           QueryKind::AdvancedCall, QueryKind::Unanalysed, QueryKind::Other})
        EXPECT_FALSE(searchKindIndex(kind).has_value());
}

}  // namespace
}  // namespace tovik
