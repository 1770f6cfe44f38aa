/*
 * Tests isValidUrl and analyseEngineQuery against engine definitions written as
 * "[KIND]|Name|server|…" lines. analyseEngineQuery takes the definitions, a LastSimpleSearch, an
 * in/out engine name, the server and the rest of the address, and returns a QueryAnalysis. When
 * nothing matches, the kind text is "***", the rest goes to other and the name is left unchanged.
 * The fixture keeps one LastSimpleSearch for the whole test, so a simple search can feed a later
 * //LAST// line.
 */
#include "engines/analyse_engine_query.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "definitions.h"
#include "engines/engine_line.h"
#include "engines/is_valid_url.h"
#include "text/cp1252.h"

namespace tovik {
namespace {

using testing::definitions;

// Flattens a QueryAnalysis, with its kind as text, so that one EXPECT_EQ compares everything. The
// trailing fields default to empty, so rows list only the leading ones.
struct Outcome {
    std::string name, type, theme = {}, equation = {}, packet = {}, other = {};
    bool operator==(const Outcome&) const = default;
};

// Lets gtest print both sides of a failed comparison.
std::ostream& operator<<(std::ostream& os, const Outcome& o) {
    return os << "{" << o.name << ", " << o.type << ", " << o.theme << ", " << o.equation << ", "
              << o.packet << ", " << o.other << "}";
}

class AnalyseTest : public ::testing::Test {
protected:
    // The name starts as "entree", so an unmatched query shows "entree". The check below ensures
    // the returned engineName always equals the in/out name.
    Outcome analyse(const EngineDefinitions& m, std::string_view rest,
                    std::string_view server = "s") {
        std::string name = "entree";
        QueryAnalysis r = analyseEngineQuery(m, last, name, server, rest);
        EXPECT_EQ(name, r.engineName);
        return {r.engineName, std::string(queryKindText(r.queryKind)),
                r.theme,      r.searchEquation,
                r.packet,     r.other};
    }
    // Shared by every analyse call in one test, so earlier simple searches change later results.
    LastSimpleSearch last;
};

// Only the first line whose server matches exactly is looked at. The rest is refused when it
// starts with that line's fourth field in any case: "/imag" passes but "/IMAGES/…" does not. On
// success, name becomes the line's name; otherwise it is left unchanged.
TEST(isValidUrl, FirstLineOfTheServerDecides) {
    const EngineDefinitions m = definitions({
        "[URL VALIDE]|Images|img.s.fr|/images",
        "[URL VALIDE]|Plus tard|img.s.fr",
        "[URL VALIDE]|Blanc|b.s.fr|   ",
        "[URL VALIDE]|Espace|e.s.fr ",
        "[URL VALIDE]|Autre|img.s.fr",
    });
    struct Case {
        std::string server, rest;
        bool valid;
        std::string name;
    } cases[] = {
        {"img.s.fr", "/IMAGES/chat.jpg", false, "?"},  // any case; later lines not looked at
        {"img.s.fr", "/imag", true, "Images"},
        {"img.s.fr", "", true, "Images"},
        {"img.s.fr", "/recherche?q=images", true, "Images"},
        {"b.s.fr", "   ", true, "Blanc"},  // a blank Indic excludes nothing
        {"e.s.fr", "/", false, "?"},       // the server compares exactly: blank kept
        {"IMG.S.FR", "/", false, "?"},
        {"inconnu.fr", "/", false, "?"},
    };
    for (const Case& c : cases) {
        // Starting from "?" shows that a refused address leaves the name alone.
        std::string name = "?";
        EXPECT_EQ(isValidUrl(m, name, c.server, c.rest), c.valid) << c.server << c.rest;
        EXPECT_EQ(name, c.name) << c.server << c.rest;
    }
}

// A simple call takes "", "/" or exactly its path, and the path is case-sensitive. A line without
// a path takes only "/" and "".
TEST_F(AnalyseTest, SimpleCallForTheHomePage) {
    const EngineDefinitions m = definitions({
        "[APPEL SIMPLE]|Chercheur|s|/index.html",
        "[APPEL SIMPLE]|Vide|v",
    });
    EXPECT_EQ(analyse(m, "/"), (Outcome{"Chercheur", "Appel"}));
    EXPECT_EQ(analyse(m, ""), (Outcome{"Chercheur", "Appel"}));
    EXPECT_EQ(analyse(m, "/index.html"), (Outcome{"Chercheur", "Appel"}));
    EXPECT_EQ(analyse(m, "/INDEX.html"), (Outcome{"entree", "***", "", "", "", "/INDEX.html"}));
    EXPECT_EQ(analyse(m, "/", "v"), (Outcome{"Vide", "Appel"}));
    EXPECT_EQ(analyse(m, "/x", "v").type, "***");
}

// "/GO/x" passes but "/go/PUB/x" is refused: the fifth field, /go/pub, excludes rests under it
// even in another case.
TEST_F(AnalyseTest, IndirectCallTakesTheThemeFromEquationParam) {
    const EngineDefinitions m = definitions({
        "[APPEL INDIRECT]|Annu|s|/go|/go/pub|cat=|",
        "[APPEL INDIRECT]|SansEqu|t|/go|||",
    });
    EXPECT_EQ(analyse(m, "/go?cat=sport%20auto"),
              (Outcome{"Annu", "Appel Indirect", "at=sport%20auto"}));  // not decoded
    EXPECT_EQ(analyse(m, "/GO/x"), (Outcome{"Annu", "Appel Indirect", "/GO/x"}));
    EXPECT_EQ(analyse(m, "/go/PUB/x").type, "***");
    EXPECT_EQ(analyse(m, "/go/x", "t"), (Outcome{"SansEqu", "Appel Indirect", "go/x"}));
}

// Advanced calls compare the path with case. A thematic call takes the rest after its prefix, in
// any case and not decoded, as theme; exactly the prefix gives the theme "Appel".
TEST_F(AnalyseTest, AdvancedCallAndThematicCall) {
    const EngineDefinitions m = definitions({
        "[APPEL AVANCE]|Chercheur|s|/avance.html",
        "[APPEL THEMATIQUE]|Annu|s|/rubrique/",
    });
    EXPECT_EQ(analyse(m, "/avance.html"), (Outcome{"Chercheur", std::string("Appel Avancé"_cp)}));
    EXPECT_EQ(analyse(m, "/Avance.html").type, "***");
    const std::string thematic(("Thématique"_cp));
    EXPECT_EQ(analyse(m, "/rubrique/"), (Outcome{"Annu", thematic, "Appel"}));
    EXPECT_EQ(analyse(m, "/RUBRIQUE/sport/"), (Outcome{"Annu", thematic, "sport/"}));
    EXPECT_EQ(analyse(m, "/rubrique/sport%20auto/"), (Outcome{"Annu", thematic, "sport%20auto/"}));
}

// Values here are decoded: %20 gives a space and %E9 the CP1252 é, which is why "vélo"_cp is used.
// The page value goes to packet, and a missing rub= means no match.
TEST_F(AnalyseTest, ThematicSearchKeepsAThemeFoundByAnEarlierLine) {
    const EngineDefinitions m = definitions({
        "[RECHERCHE THEMATIQUE]|Premier|s|rub=|eq=|th=|page=",
        "[RECHERCHE THEMATIQUE]|Second|s|rub=|q=|cat=|p=",
    });
    const std::string thematic(("Thématique"_cp));
    EXPECT_EQ(analyse(m, "/r?rub=1&th=sport%20auto&eq=v%E9lo&page=0"),
              (Outcome{"Premier", thematic, "sport auto", std::string("vélo"_cp), "1"}));
    EXPECT_EQ(analyse(m, "/r?rub=1&th=sport&eq=velo&page=20"),
              (Outcome{"Premier", thematic, "sport", "velo", "20"}));
    // The first line finds the theme but no equation; the second has no cat= of its own.
    EXPECT_EQ(analyse(m, "/r?rub=1&th=sport&q=velo&p=3"),
              (Outcome{"Second", thematic, "sport", "velo", "3"}));
    EXPECT_EQ(analyse(m, "/r?th=sport&eq=velo").type, "***");  // rub= missing
}

// Parameter names and the path ignore case, and "+" becomes a space. A missing, empty or zero
// start= gives the packet "1", while an empty q= means no match.
TEST_F(AnalyseTest, SimpleSearchEquationAndPacket) {
    const EngineDefinitions m = definitions({
        "[RECHERCHE SIMPLE]|Chercheur|s|/search|tbm=|q=|start=",
        "[RECHERCHE SIMPLE]|Images|s|tbm=isch||q=|start=",
        "[RECHERCHE SIMPLE]|Param|p|mode=simple||q=|start=",
        "[RECHERCHE SIMPLE]|SansPaquet|n|/r||q=|",
    });
    struct Case {
        std::string server, rest;
        Outcome expected;
    } cases[] = {
        {"s", "/search?q=chat&start=0", {"Chercheur", "Simple", "", "chat", "1"}},
        {"s", "/search?q=chat&start=20", {"Chercheur", "Simple", "", "chat", "20"}},
        {"s", "/search?q=chat", {"Chercheur", "Simple", "", "chat", "1"}},
        {"s", "/search?q=chat+noir&start=", {"Chercheur", "Simple", "", "chat noir", "1"}},
        {"s", "/SEARCH?Q=chat", {"Chercheur", "Simple", "", "chat", "1"}},
        // Sans rules the first line out; the second wants tbm=isch as a whole parameter.
        {"s", "/search?tbm=isch&q=chat", {"Images", "Simple", "", "chat", "1"}},
        {"s", "/search?tbm=&q=chat", {"entree", "***", "", "", "", "/search?tbm=&q=chat"}},
        {"s",
         "/search?tbm=ischx&q=chat",
         {"entree", "***", "", "", "", "/search?tbm=ischx&q=chat"}},
        {"s", "/search?aq=1&q=chat", {"entree", "***", "", "", "", "/search?aq=1&q=chat"}},
        {"s", "/search?q=", {"entree", "***", "", "", "", "/search?q="}},
        // Indic as a whole parameter name=value anywhere in the query.
        {"p", "/cgi?x=1&mode=simple&q=chat", {"Param", "Simple", "", "chat", "1"}},
        {"p",
         "/cgi?mode=simplex&q=chat",
         {"entree", "***", "", "", "", "/cgi?mode=simplex&q=chat"}},
        // An empty packetParam is found at the start of the rest: the packet runs to the first "&".
        {"n", "/r?q=chat&x=1", {"SansPaquet", "Simple", "", "chat", "/r?q=chat"}},
    };
    // c.rest in the message identifies the failing row.
    for (const Case& c : cases) EXPECT_EQ(analyse(m, c.rest, c.server), c.expected) << c.rest;
}

// //LAST// stands for last.equation, but only when last.engine is that line's name. Each simple
// search that matches stores its equation and engine in last.
TEST_F(AnalyseTest, LastStandsForThePreviousSimpleQueryOfTheSameEngine) {
    const EngineDefinitions m = definitions({
        "[RECHERCHE SIMPLE]|Chercheur|s|/search||q=|start=",
        "[RECHERCHE SIMPLE]|Chercheur|s|/suite||//LAST//|start=",
        "[RECHERCHE SIMPLE]|Autre|a|/search||q=|page=",
        "[RECHERCHE SIMPLE]|Autre|a|/suite||//LAST//|page=",
    });
    // Nothing stored yet for Chercheur.
    EXPECT_EQ(analyse(m, "/suite?start=10").type, "***");
    EXPECT_EQ(analyse(m, "/search?q=velo"), (Outcome{"Chercheur", "Simple", "", "velo", "1"}));
    EXPECT_EQ(last.equation, "velo");
    EXPECT_EQ(last.engine, "Chercheur");
    EXPECT_EQ(analyse(m, "/suite?start=10"), (Outcome{"Chercheur", "Simple", "", "velo", "10"}));
    // Another engine's result page never gets Chercheur's equation.
    EXPECT_EQ(analyse(m, "/suite?page=2", "a").type, "***");
    EXPECT_EQ(analyse(m, "/search?q=train", "a"), (Outcome{"Autre", "Simple", "", "train", "1"}));
    EXPECT_EQ(analyse(m, "/suite?start=20").type, "***");
    EXPECT_EQ(analyse(m, "/suite?page=2", "a"), (Outcome{"Autre", "Simple", "", "train", "2"}));
}

// Preset so that any write by an advanced search would show in last.equation.
TEST_F(AnalyseTest, AdvancedSearchLeavesTheLastSimpleSearchAlone) {
    const EngineDefinitions m = definitions({
        "[RECHERCHE AVANCE]|Chercheur|s|/advanced_search|as_x=|as_q=|start=",
    });
    last = {"avant", "Chercheur"};
    EXPECT_EQ(analyse(m, "/advanced_search?as_q=chat%20noir&start=10"),
              (Outcome{"Chercheur", std::string("Avancée"_cp), "", "chat noir", "10"}));
    EXPECT_EQ(analyse(m, "/advanced_search?as_x=1&as_q=chat").type, "***");
    EXPECT_EQ(last.equation, "avant");
}

// A line is selected when its operator parameter's value equals its operator, in any case.
// Selected terms are joined as "[OP]term", and a missing page= gives "1".
TEST_F(AnalyseTest, ComplexSearchJoinsTheTermsOfTheSelectedLines) {
    const EngineDefinitions m = definitions({
        "[AVANCE COMPLEXE]|Chercheur|s|?|ET|op1=|ET|q1=|page=",
        "[AVANCE COMPLEXE]|Chercheur|s|?|OU|op2=|OU|q2=|page=",
        "[AVANCE COMPLEXE]|Chercheur|s|?|SAUF|op3=|SAUF|q3=|page=",
    });
    const std::string advanced(("Avancée"_cp));
    EXPECT_EQ(analyse(m, "?q1=chat&op1=ET&q2=chien&op2=OU"),
              (Outcome{"Chercheur", advanced, "", "[ET]chat[OU]chien", "1"}));
    // Terms are not decoded; the operator value is compared without regard to case.
    EXPECT_EQ(analyse(m, "?q1=chat+noir&op1=et&page=2"),
              (Outcome{"Chercheur", advanced, "", "[ET]chat+noir", "2"}));
    // A selected line without its own term repeats the previous one.
    EXPECT_EQ(analyse(m, "?q1=chat&op1=ET&op3=SAUF"),
              (Outcome{"Chercheur", advanced, "", "[ET]chat[SAUF]chat", "1"}));
    // The name is changed even when no equation comes out.
    EXPECT_EQ(analyse(m, "?op1=ET"), (Outcome{"Chercheur", "***", "", "", "", "?op1=ET"}));
    // The operator value OU does not match line one's ET, so no line is selected and the name
    // stays.
    EXPECT_EQ(analyse(m, "?q1=chat&op1=OU").name, "entree");
}

// The query kinds are tried in a fixed order, whatever the order of the lines. "/" is taken by the
// simple call listed last, and "/x?q=a" by the thematic call before the simple search.
TEST_F(AnalyseTest, TestsAreTriedInTheirOrder) {
    const EngineDefinitions m = definitions({
        "[RECHERCHE SIMPLE]|Simple|s|/||q=|",
        "[APPEL THEMATIQUE]|Theme|s|/",
        "[APPEL SIMPLE]|Accueil|s",
    });
    EXPECT_EQ(analyse(m, "/").type, "Appel");
    EXPECT_EQ(analyse(m, "/x?q=a").type, std::string("Thématique"_cp));
}

TEST_F(AnalyseTest, AddressOfAKnownEngineThatMatchesNothing) {
    const EngineDefinitions m = definitions({"[APPEL SIMPLE]|Chercheur|s|/index.html"});
    // A fragment is kept as it is in other.
    EXPECT_EQ(analyse(m, "/aide.htm#haut"),
              (Outcome{"entree", "***", "", "", "", "/aide.htm#haut"}));
}

}  // namespace
}  // namespace tovik
