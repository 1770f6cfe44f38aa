#include "engines/analyse_engine_url.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "definitions.h"
#include "engines/engine_line.h"
#include "engines/get_link_type.h"
#include "text/cp1252.h"

namespace tovik {
namespace {

using testing::definitions;

const EngineDefinitions kEngines = definitions({
    "[URL VALIDE]|Chercheur|www.chercheur.fr|/images",
    "[URL VALIDE]|Annu|www.annu.com",
    "[APPEL SIMPLE]|Page d'accueil|www.chercheur.fr",
    "[APPEL SIMPLE]|Annu|www.annu.com",
    "[APPEL THEMATIQUE]|Annu|www.annu.com|/rubrique/",
    "[RECHERCHE THEMATIQUE]|Annu|www.annu.com|rub=|q=|th=|p=",
    "[RECHERCHE SIMPLE]|Moteur de recherche|www.chercheur.fr|/search||q=|start=",
    "[RECHERCHE SIMPLE]|Moteur de recherche|www.chercheur.fr|/suite||//LAST//|start=",
    "[AVANCE COMPLEXE]|Chercheur|www.chercheur.fr|/avance?|ET|op1=|ET|q1=|page=",
    "[AVANCE COMPLEXE]|Chercheur|www.chercheur.fr|/avance?|OU|op2=|OU|q2=|page=",
});

struct Reported {
    bool engine;
    std::string name, type, equation, packet;
    bool operator==(const Reported&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Reported& r) {
    return os << "{" << r.engine << ", " << r.name << ", " << r.type << ", " << r.equation << ", "
              << r.packet << "}";
}

Reported report(LastSimpleSearch& last, std::string_view address) {
    EngineResult r = analyseEngineUrl(kEngines, last, address);
    return {r.isEngine, r.engineName, std::string(queryKindText(r.queryType)), r.searchEquation,
            r.packet};
}

TEST(AnalyseEngineUrl, ReportsWhatTheEventTableShows) {
    LastSimpleSearch last;
    const std::string thematic(("Thématique"_cp)), advanced(("Avancée"_cp));
    struct Case {
        std::string address;
        Reported expected;
    } cases[] = {
        // The engine is the name of the [URL VALIDE] line, not of the request line.
        {"http://www.chercheur.fr/", {true, "Chercheur", "Appel", "", ""}},
        {"http://www.chercheur.fr", {true, "Chercheur", "Appel", "", ""}},
        {"http://www.chercheur.fr/search?q=v%E9lo&start=10",
         {true, "Chercheur", "Simple", std::string("vélo"_cp), "10"}},
        {"http://www.chercheur.fr/suite?start=20",
         {true, "Chercheur", "Simple", std::string("vélo"_cp), "20"}},
        {"http://www.chercheur.fr/Images/chat.jpg", {false, "", "", "", ""}},
        {"http://www.chercheur.fr/avance?q1=chat&op1=ET&q2=chien&op2=OU",
         {true, "Chercheur", advanced, "[ET]chat[OU]chien", "1"}},
        {"http://www.chercheur.fr/aide.htm#haut", {true, "Chercheur", "***", "", ""}},
        // A theme wins over an equation.
        {"http://www.annu.com/rubrique/sport/", {true, "Annu", thematic, "sport/", ""}},
        {"http://www.annu.com/r?rub=1&th=sport&q=velo", {true, "Annu", thematic, "sport", "1"}},
        {"http://WWW.ANNU.COM/", {false, "", "", "", ""}},
        {"http://www.site.fr/index.htm", {false, "", "", "", ""}},
        {"", {false, "", "", "", ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(report(last, c.address), c.expected) << c.address;
    EXPECT_EQ(last.engine, "Moteur de recherche");
}

TEST(AnalyseEngineUrl, SurvivesAddressesOfAnyShape) {
    LastSimpleSearch last;
    std::vector<std::string> addresses = {
        "",
        "/",
        "//",
        "\\\\",
        "////",
        "%",
        "%%%",
        "?&=",
        "&&&",
        "#",
        "http://www.chercheur.fr/%",
        "http://www.chercheur.fr/search?q=%",
        "http://www.chercheur.fr/search?q=%%%&start=%2",
        "http://www.annu.com/r?rub=&th=&q=",
        "http://www.chercheur.fr/avance?op1=ET&op2=OU",
        std::string("http://www.chercheur.fr/search?q=\0\xFF", 36)};
    std::string huge = "http://www.chercheur.fr/avance?q1=";
    huge += std::string(100000, '%');
    huge += "&op1=ET";
    addresses.push_back(huge);
    addresses.push_back("http://www.chercheur.fr/search?q=" + std::string(100000, '%'));
    addresses.push_back(std::string(100000, '/'));
    addresses.push_back("http://www.annu.com/rubrique/" + std::string(100000, 'a'));
    for (const std::string& a : addresses) {
        EngineResult r = analyseEngineUrl(kEngines, last, a);
        if (!r.isEngine) {
            EXPECT_EQ(r.engineName + r.searchEquation + r.packet, "");
            EXPECT_EQ(r.queryType, QueryKind::None);
        }
    }
    EXPECT_EQ(analyseEngineUrl(kEngines, last, huge).searchEquation.size(), 100000u + 4);
}

TEST(IsIgnoredUrl, BrowserPagesBlankPagesAndScriptLinks) {
    EXPECT_TRUE(isIgnoredUrl("res://C:\\WINDOWS\\SYSTEM\\SHDOCLC.DLL/dnserror.htm"));
    EXPECT_TRUE(isIgnoredUrl("res://c:\\windows\\System32\\shdoclc.dll/navcancl.htm"));
    EXPECT_TRUE(isIgnoredUrl("About:Blank"));
    EXPECT_TRUE(isIgnoredUrl("JavaScript:void(0)"));
    EXPECT_TRUE(isIgnoredUrl("http://s/lib/javascripts.htm"));
    EXPECT_FALSE(isIgnoredUrl("http://s/about/blank.htm"));
    EXPECT_FALSE(isIgnoredUrl("res://C:\\WINDOWS\\shdoclc.dll"));
    EXPECT_FALSE(isIgnoredUrl(""));
}

TEST(getLinkType, TagBeforeTheFirstSemicolon) {
    EXPECT_EQ(getLinkType("balise : IMG ;http://s/chat.jpg"), "balise : IMG ");
    EXPECT_EQ(getLinkType(";a;b"), "");
    EXPECT_EQ(getLinkType("sans point-virgule"), "sans point-virgule");
}

}  // namespace
}  // namespace tovik
