#include "engines/engine_line.h"

#include <gtest/gtest.h>

#include <string>

namespace tovik {
namespace {

EngineLineFields fields(std::initializer_list<std::string> values) {
    EngineLineFields f;
    std::size_t i = 0;
    for (const std::string& v : values) f[i++] = v;
    return f;
}

TEST(splitEngineLine, CutsAtTabsIntoAtMostNineFields) {
    struct Case {
        std::string line;
        EngineLineFields expected;
    } cases[] = {
        {"[URL VALIDE]\tChercheur\twww.chercheur.fr",
         fields({"[URL VALIDE]", "Chercheur", "www.chercheur.fr"})},
        {"[NOM MOTEUR]", fields({"[NOM MOTEUR]"})},
        {"", fields({})},
        {"a\t", fields({"a"})},
        {"\t", fields({})},
        {"a\t\tb", fields({"a", "", "b"})},
        {"a\t\t\t", fields({"a", "", ""})},
        {" a \t b \t", fields({" a ", " b "})},  // nothing is trimmed
        {"1\t2\t3\t4\t5\t6\t7\t8\t9", fields({"1", "2", "3", "4", "5", "6", "7", "8", "9"})},
        {"1\t2\t3\t4\t5\t6\t7\t8\t9\t", fields({"1", "2", "3", "4", "5", "6", "7", "8", "9"})},
        {"1\t\t\t\t\t\t\t\t9", fields({"1", "", "", "", "", "", "", "", "9"})},
        // A tenth field, even an empty one, drops the whole line.
        {"1\t2\t3\t4\t5\t6\t7\t8\t9\t10", fields({})},
        {"1\t2\t3\t4\t5\t6\t7\t8\t9\t\t", fields({})},
        {"\t\t\t\t\t\t\t\t\tx", fields({})},
        {std::string(20, '\t'), fields({})},
    };
    for (const Case& c : cases) EXPECT_EQ(splitEngineLine(c.line), c.expected) << c.line;
}

TEST(addEngineLine, FillsTheListOfTheTagInColumnOrder) {
    EngineDefinitions m;
    addEngineLine(fields({"[URL VALIDE]", "N", "U", "I"}), m);
    addEngineLine(fields({"[URL ELIMINE]", "N", "U", "I"}), m);
    addEngineLine(fields({"[APPEL SIMPLE]", "N", "U"}), m);
    addEngineLine(fields({"[APPEL THEMATIQUE]", "N", "U", "I"}), m);
    addEngineLine(fields({"[APPEL AVANCE]", "N", "U", "I"}), m);
    addEngineLine(fields({"[APPEL INDIRECT]", "N", "U", "I", "S", "E", "P"}), m);
    addEngineLine(fields({"[RECHERCHE SIMPLE]", "N", "U", "I", "S", "E", "P"}), m);
    addEngineLine(fields({"[RECHERCHE THEMATIQUE]", "N", "U", "I", "E", "T", "P"}), m);
    addEngineLine(fields({"[RECHERCHE AVANCE]", "N", "U", "I", "S", "E", "P"}), m);
    addEngineLine(fields({"[AVANCE COMPLEXE]", "N", "U", "I", "B", "Pa", "V", "E", "P"}), m);

    ASSERT_EQ(m.validUrls.size(), 1u);
    EXPECT_EQ(m.validUrls[0].indicator, "I");
    EXPECT_EQ(m.eliminatedUrls.size(), 1u);
    ASSERT_EQ(m.simpleCalls.size(), 1u);
    EXPECT_EQ(m.simpleCalls[0].indicator, "");
    EXPECT_EQ(m.thematicCalls.size(), 1u);
    EXPECT_EQ(m.advancedCalls.size(), 1u);
    ASSERT_EQ(m.indirectCalls.size(), 1u);
    EXPECT_EQ(m.indirectCalls[0].excluded, "S");
    ASSERT_EQ(m.simpleSearches.size(), 1u);
    EXPECT_EQ(m.simpleSearches[0].equationParam, "E");
    EXPECT_EQ(m.simpleSearches[0].packetParam, "P");
    ASSERT_EQ(m.thematicSearches.size(), 1u);
    EXPECT_EQ(m.thematicSearches[0].equationParam, "E");
    EXPECT_EQ(m.thematicSearches[0].theme, "T");
    EXPECT_EQ(m.thematicSearches[0].packetParam, "P");
    EXPECT_EQ(m.advancedSearches.size(), 1u);
    ASSERT_EQ(m.complexSearches.size(), 1u);
    const EngineComplexLine& c = m.complexSearches[0];
    EXPECT_EQ(c.name + c.url + c.indicator + c.operatorLabel + c.operatorParam + c.operatorValue +
                  c.equationParam + c.packetParam,
              "NUIBPaVEP");
}

TEST(addEngineLine, IgnoresAnyOtherFirstField) {
    EngineDefinitions m;
    for (const char* tag : {"[url valide]", "[URL VALIDE] ", " [URL VALIDE]", "URL VALIDE",
                            "[NOM MOTEUR]", "", "[URL  VALIDE]"})
        addEngineLine(fields({tag, "N", "www.s.fr"}), m);
    EXPECT_TRUE(m.validUrls.empty());
    EXPECT_TRUE(m.eliminatedUrls.empty());
}

}  // namespace
}  // namespace tovik
