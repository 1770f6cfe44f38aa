#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "synthesis/class_overview.h"
#include "synthesis/query_terms.h"
#include "synthesis/search_measures.h"
#include "text/cp1252.h"

namespace tovik {
namespace {

TEST(QueryTerms, WordsFoldedWithoutOperatorsAndPunctuation) {
    const struct {
        std::string equation;
        QueryTerms terms;
    } cases[] = {
        {"velo electrique", {"velo", "electrique"}},
        {std::string("VÉLO Électrique"_cp), {std::string("vélo"_cp), std::string("électrique"_cp)}},
        {"\"chat noir\" AND (chien OR NOT souris)", {"chat", "noir", "chien", "souris"}},
        {"+pain -beurre near confiture", {"pain", "beurre", "confiture"}},
        {"sport/rugby/", {"sport", "rugby"}},
        {"pommes et poires ou sauf", {"pommes", "poires"}},
        {std::string("ŒUVRE œuvre"_cp), {std::string("œuvre"_cp)}},
        {"  ,;:  ", {}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(queryTerms(c.equation), c.terms) << c.equation;
}

TEST(QueryTerms, ReformulationKinds) {
    const struct {
        QueryTerms before, after;
        Reformulation kind;
    } cases[] = {
        {{"velo"}, {"velo", "electrique"}, Reformulation::Specialisation},
        {{"velo", "electrique"}, {"velo"}, Reformulation::Generalisation},
        {{"velo", "electrique"}, {"velo", "route"}, Reformulation::Change},
        {{"velo", "electrique"}, {"chat"}, Reformulation::New},
        {{}, {"chat"}, Reformulation::New},
        {{"chat"}, {}, Reformulation::New},
        {{"chat", "noir"}, {"noir", "chat"}, Reformulation::Same},
        {{}, {}, Reformulation::Same},
    };
    for (const auto& c : cases)
        EXPECT_EQ(classifyReformulation(c.before, c.after), c.kind)
            << c.before.size() << " -> " << c.after.size();
}

RetainedRow marker(std::string_view action, std::string timeInSession = "",
                   std::string timeInSequence = "") {
    RetainedRow row;
    row.actionLabel = action;
    row.timeInSession = std::move(timeInSession);
    row.timeInSequence = std::move(timeInSequence);
    return row;
}

RetainedRow site(std::string window, std::string url, std::string server, std::string duration) {
    RetainedRow row;
    row.actionLabel = "Fin page";
    row.window = std::move(window);
    row.level = "Site";
    row.url = std::move(url);
    row.server = std::move(server);
    row.pageDuration = std::move(duration);
    return row;
}

RetainedRow engine(std::string_view level, std::string engine, std::string_view type,
                   std::string_view equation, std::string url, std::string duration) {
    RetainedRow row = site("1", std::move(url), "moteur.fr", std::move(duration));
    row.level = level;
    row.engineName = std::move(engine);
    row.queryType = type;
    row.searchEquation = equation;
    return row;
}

RetainedRow result(std::string engineName, std::string_view type, std::string_view equation,
                   std::string url, std::string duration) {
    return engine("Résultats"_cp, std::move(engineName), type, equation, std::move(url),
                  std::move(duration));
}

// One session with every measure at work; the comments give what each row adds.
RetainedRows searchSession() {
    return {
        marker("Ouverture Session", "00:00:00"),
        marker("Début de navigation"_cp, "00:00:05", "00:00:00"),
        engine("Appel", "Chercheur", "Appel", "", "http://www.chercheur.fr/", "00:00:10"),
        // query 1 (simple)
        result("Chercheur", "Simple", "vélo électrique"_cp, "R1", "00:00:20"),
        // click from a result page, read 45 s: satisfied
        site("1", "http://www.a.fr/1.htm", "www.a.fr", "00:00:45"),
        // query 1 again, its second packet
        result("Chercheur", "Simple", "vélo électrique"_cp, "R1p2", "00:00:05"),
        // another window: its first page view follows no result page
        site("2", "http://www.b.fr/x.htm", "WWW.B.FR", "00:00:10"),
        // click from the result page of window 1, read 12 s: not satisfied
        site("1", "http://www.a.fr/2.htm", "www.a.fr", "00:00:12"),
        // query 2: specialisation of query 1 (case does not count)
        result("Chercheur", "Simple", "VÉLO Électrique pliant"_cp, "R2", "00:00:08"),
        // query 3 (advanced): one term kept, one changed
        result("Chercheur", "Avancée"_cp, "vélo AND (pliant OR route)"_cp, "R3", "00:00:06"),
        // query 4 (thematic): no term in common
        result("Annu", "Thématique"_cp, "sport/", "R4", "xxxxxxxx"),
        // click whose display time is not known: not satisfied, not in the mean
        site("1", "http://www.c.fr/", "www.c.fr", "xxxxxxxx"),
        // query 5: specialisation of query 4
        result("Chercheur", "Simple", "sport vélo"_cp, "R5", "00:00:04"),
        // query 6: generalisation of query 5
        result("Chercheur", "Simple", "Sport", "R6", "00:00:03"),
        // query 7 (other kind): the same terms as query 6, another engine: no reformulation
        result("Annu", "Recherche", "SPORT", "R7", "00:00:02"),
        // query 1 once more: a result page view, no new query
        result("Chercheur", "Simple", "vélo électrique"_cp, "R1", "00:00:07"),
        marker("Fin de navigation", "00:06:00", "00:05:00"),
        marker("Début de notes"_cp, "00:07:00", "00:00:00"),
        marker("Fin de notes", "00:08:30", "00:01:30"),
        marker("Fermeture Session", "00:09:59", "00:01:29"),
    };
}

RetainedRows readingSession() {
    return {
        marker("Ouverture Session", "00:00:00"),
        site("1", "http://www.a.fr/1.htm", "www.a.fr", "00:01:00"),
        site("1", "http://www.d.fr/", "www.d.fr", "00:00:30"),
        marker("Fermeture Session", "00:02:00"),
    };
}

TEST(SearchMeasures, EveryMeasureOfOneSession) {
    const SearchMeasures m = measureSession(searchSession());
    EXPECT_EQ(m.sessionSeconds, 599);
    EXPECT_EQ(m.navigationCount, 1);
    EXPECT_EQ(m.navigationSeconds, 300);
    EXPECT_EQ(m.noteCount, 1);
    EXPECT_EQ(m.noteSeconds, 90);
    EXPECT_EQ(m.siteViews, 4);
    EXPECT_EQ(m.sitePages.size(), 4U);
    EXPECT_EQ(m.sites.size(), 3U);  // www.b.fr once, whatever its case
    EXPECT_EQ(m.engines.size(), 2U);
    EXPECT_EQ(m.callPages.size(), 1U);
    EXPECT_EQ(m.resultViews, 9);
    EXPECT_EQ(m.resultPages.size(), 8U);
    EXPECT_EQ(m.distinctQueries(), 7);
    EXPECT_EQ(m.queries[static_cast<std::size_t>(QueryKind::Simple)].size(), 4U);
    EXPECT_EQ(m.queries[static_cast<std::size_t>(QueryKind::Advanced)].size(), 1U);
    EXPECT_EQ(m.queries[static_cast<std::size_t>(QueryKind::Thematic)].size(), 1U);
    EXPECT_EQ(m.queries[static_cast<std::size_t>(QueryKind::Other)].size(), 1U);
    EXPECT_EQ(m.reformulations, (std::array<long long, kReformulationKinds>{2, 1, 1, 1}));
    EXPECT_EQ(m.clicksFromResults, 3);
    EXPECT_EQ(m.satisfiedClicks, 1);
    EXPECT_EQ(m.meanSiteSeconds(), 22);  // (45 + 10 + 12) / 3, rounded
}

TEST(SearchMeasures, SessionCutShortLastsUntilItsLastRow) {
    RetainedRows rows = readingSession();
    rows.pop_back();
    rows.back().timeInSession = "00:01:10";
    EXPECT_EQ(measureSession(rows).sessionSeconds, 70);
    EXPECT_EQ(measureSession({}).meanSiteSeconds(), -1);
}

TEST(ClassOverview, RowsTotalsAndHeaderByteForByte) {
    ClassOverview overview;
    overview.addUser("ana", {{"17/03/2002 10:00:00", measureSession(searchSession())},
                             {"18/03/2002 14:00:00", measureSession(readingSession())}});
    overview.addUserInError("bob");
    overview.addUserInError(std::string("zoé"_cp));
    const std::string expected = std::string(
        "\"Synthèse de la classe\"\r\n"
        "\"dossier des utilisateurs\",\"D:\\Classe\"\r\n"
        "\"date\",\"13/12/2026\",\"heure\",\"09:05:07\"\r\n"
        "\"utilisateurs analysés\",1\r\n"
        "\"utilisateurs en erreur\",2,\"bob\",\"zoé\"\r\n"
        "\"\"\r\n"
        "\"utilisateur\",\"session\",\"durée session\",\"séquences de navigation\","
        "\"durée des navigations\",\"séquences de notes\",\"durée des notes\","
        "\"pages de sites vues\",\"pages de sites distinctes\",\"sites distincts\",\"moteurs\","
        "\"pages d'appel\",\"pages de résultats vues\",\"requêtes distinctes\",\"simples\","
        "\"avancées\",\"thématiques\",\"autres\",\"pages de résultats par requête\","
        "\"spécialisations\",\"généralisations\",\"reformulations\",\"nouvelles requêtes\","
        "\"clics depuis les résultats\",\"clics satisfaits\","
        "\"durée moyenne des pages de sites\"\r\n"
        "\"ana\",\"17/03/2002 10:00:00\",\"00:09:59\",1,\"00:05:00\",1,\"00:01:30\",4,4,3,2,1,9,"
        "7,4,1,1,1,\"1,14\",2,1,1,1,3,1,\"00:00:22\"\r\n"
        "\"ana\",\"18/03/2002 14:00:00\",\"00:02:00\",0,\"00:00:00\",0,\"00:00:00\",2,2,2,0,0,0,"
        "0,0,0,0,0,\"\",0,0,0,0,0,0,\"00:00:45\"\r\n"
        // distinct pages and sites over both sessions: www.a.fr/1.htm and www.a.fr once
        "\"ana\",\"total utilisateur\",\"00:11:59\",1,\"00:05:00\",1,\"00:01:30\",6,5,4,2,1,9,"
        "7,4,1,1,1,\"1,14\",2,1,1,1,3,1,\"00:00:31\"\r\n"
        "\"\",\"total classe\",\"00:11:59\",1,\"00:05:00\",1,\"00:01:30\",6,5,4,2,1,9,"
        "7,4,1,1,1,\"1,14\",2,1,1,1,3,1,\"00:00:31\"\r\n"_cp);
    EXPECT_EQ(overview.format("D:\\Classe", DateTime{2026, 12, 13, 9, 5, 7}), expected);
    EXPECT_EQ(overview.analysedCount(), 1);
}

}  // namespace
}  // namespace tovik
