#include "engines/moteur_line.h"

#include <gtest/gtest.h>

#include <string>

namespace tovik {
namespace {

MoteurFields fields(std::initializer_list<std::string> values) {
    MoteurFields f;
    std::size_t i = 0;
    for (const std::string& v : values) f[i++] = v;
    return f;
}

TEST(SplitMoteurLine, CutsAtTabsIntoAtMostNineFields) {
    struct Case {
        std::string line;
        MoteurFields expected;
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
    for (const Case& c : cases) EXPECT_EQ(SplitMoteurLine(c.line), c.expected) << c.line;
}

TEST(AddMoteurLine, FillsTheListOfTheTagInColumnOrder) {
    Moteurs m;
    AddMoteurLine(fields({"[URL VALIDE]", "N", "U", "I"}), m);
    AddMoteurLine(fields({"[URL ELIMINE]", "N", "U", "I"}), m);
    AddMoteurLine(fields({"[APPEL SIMPLE]", "N", "U"}), m);
    AddMoteurLine(fields({"[APPEL THEMATIQUE]", "N", "U", "I"}), m);
    AddMoteurLine(fields({"[APPEL AVANCE]", "N", "U", "I"}), m);
    AddMoteurLine(fields({"[APPEL INDIRECT]", "N", "U", "I", "S", "E", "P"}), m);
    AddMoteurLine(fields({"[RECHERCHE SIMPLE]", "N", "U", "I", "S", "E", "P"}), m);
    AddMoteurLine(fields({"[RECHERCHE THEMATIQUE]", "N", "U", "I", "E", "T", "P"}), m);
    AddMoteurLine(fields({"[RECHERCHE AVANCE]", "N", "U", "I", "S", "E", "P"}), m);
    AddMoteurLine(fields({"[AVANCE COMPLEXE]", "N", "U", "I", "B", "Pa", "V", "E", "P"}), m);

    ASSERT_EQ(m.UrlValides.size(), 1u);
    EXPECT_EQ(m.UrlValides[0].Indic, "I");
    EXPECT_EQ(m.UrlElimines.size(), 1u);
    ASSERT_EQ(m.AppelsSimples.size(), 1u);
    EXPECT_EQ(m.AppelsSimples[0].Indic, "");
    EXPECT_EQ(m.AppelsThematiques.size(), 1u);
    EXPECT_EQ(m.AppelsAvances.size(), 1u);
    ASSERT_EQ(m.AppelsIndirects.size(), 1u);
    EXPECT_EQ(m.AppelsIndirects[0].Sans, "S");
    ASSERT_EQ(m.RecherchesSimples.size(), 1u);
    EXPECT_EQ(m.RecherchesSimples[0].Equ, "E");
    EXPECT_EQ(m.RecherchesSimples[0].IdPaquet, "P");
    ASSERT_EQ(m.RecherchesThematiques.size(), 1u);
    EXPECT_EQ(m.RecherchesThematiques[0].Equ, "E");
    EXPECT_EQ(m.RecherchesThematiques[0].Theme, "T");
    EXPECT_EQ(m.RecherchesThematiques[0].IdPaquet, "P");
    EXPECT_EQ(m.RecherchesAvancees.size(), 1u);
    ASSERT_EQ(m.AvancesComplexes.size(), 1u);
    const CarMotRechComplexe& c = m.AvancesComplexes[0];
    EXPECT_EQ(c.Nom + c.URL + c.Indic + c.Booleen + c.Param + c.Valeur + c.Equ + c.IdPaquet,
              "NUIBPaVEP");
}

TEST(AddMoteurLine, IgnoresAnyOtherFirstField) {
    Moteurs m;
    for (const char* tag : {"[url valide]", "[URL VALIDE] ", " [URL VALIDE]", "URL VALIDE",
                            "[NOM MOTEUR]", "", "[URL  VALIDE]"})
        AddMoteurLine(fields({tag, "N", "www.s.fr"}), m);
    EXPECT_TRUE(m.UrlValides.empty());
    EXPECT_TRUE(m.UrlElimines.empty());
}

}  // namespace
}  // namespace tovik
