// The research measures: the terms of a query, the sessions rebuilt from the event table and the
// trace, and every measure of every session of the example user moreau, whose sessions each show
// one behaviour, checked against values worked out by hand from the trace.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engines/load_engines.h"
#include "io/local_file_system.h"
#include "run/program.h"
#include "run/run_pipeline.h"
#include "support/fixtures.h"
#include "support/recording_dialogs.h"
#include "synthesis/class_overview.h"
#include "synthesis/query_terms.h"
#include "synthesis/search_measures.h"
#include "text/cp1252.h"
#include "text/paths.h"
#include "trace/read_sessions.h"

namespace tovik {
namespace {

QueryTerms terms(std::string_view equation) {
    static const QueryTermReader reader;
    return reader.terms(equation);
}

TEST(QueryTerms, FoldedStemmedWithoutFunctionWordsNorMarkedOperators) {
    const struct {
        std::string equation;
        QueryTerms terms;
    } cases[] = {
        // case, accents and plurals
        {std::string("Éruptions VOLCANIQUES"_cp), {"erupt", "volcan"}},
        {"eruption volcanique", {"erupt", "volcan"}},
        {"volcans", {"volcan"}},
        // the ligature is one term; folding comes before the stem
        {std::string("cœur ŒUVRE"_cp), {"coeur", "oeuvr"}},
        // French function words go; "or" (gold) is a word
        {"mines d'or", {"min", "or"}},
        {std::string("la prévention des séismes"_cp), {"prevent", "seism"}},
        // the operators an advanced form marks, and capitals between two words, are operators
        {"[ET]mines[ET]or[SAUF]argent", {"min", "or", "argent"}},
        {std::string("volcan OR séisme AND lave"_cp), {"volcan", "seism", "lav"}},
        {"OR volcan", {"or", "volcan"}},  // not between two words: a word
        // an English query: English function words go and the English stemmer applies
        {"the eruptions of the volcanoes", {"erupt", "volcano"}},
        {"sport/cyclisme/", {"sport", "cyclism"}},
        {"  ,;:  ", {}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(terms(c.equation), c.terms) << c.equation;
}

TEST(QueryTerms, LanguageFromTheFunctionWordsOfOneLanguageOnly) {
    EXPECT_EQ(QueryTermReader::language("the volcanoes of Iceland"), QueryLanguage::English);
    EXPECT_EQ(QueryTermReader::language("les volcans d'Islande"), QueryLanguage::French);
    EXPECT_EQ(QueryTermReader::language("gold or silver"), QueryLanguage::French);
    EXPECT_EQ(QueryTermReader::language("volcano"), QueryLanguage::French);
    EXPECT_EQ(foldWord("ÀÉÎÕÜÇÑŸßÆÞ"_cp), "aeioucnyssaeth");
}

TEST(QueryTerms, ReformulationKinds) {
    const struct {
        QueryTerms before, after;
        Reformulation kind;
    } cases[] = {
        {{"velo"}, {"velo", "electr"}, Reformulation::Specialisation},
        {{"velo", "electr"}, {"velo"}, Reformulation::Generalisation},
        {{"velo", "electr"}, {"velo", "rout"}, Reformulation::Change},
        {{"velo", "electr"}, {"chat"}, Reformulation::New},
        {{}, {"chat"}, Reformulation::New},
        {{"chat", "noir"}, {"noir", "chat"}, Reformulation::Same},
    };
    for (const auto& c : cases)
        EXPECT_EQ(classifyReformulation(c.before, c.after), c.kind)
            << c.before.size() << " -> " << c.after.size();
}

class NoReport : public ResultPanel {
public:
    void postReportBlock(const std::string&) override {}
};

// A user of the example class analysed as an analysis of all its sessions would: the event
// table made from its trace with the shipped engine definitions, kept in memory, and the trace.
class ExampleUser {
public:
    explicit ExampleUser(const std::string& name) {
        dir.makeFolder("Users");
        std::filesystem::copy(std::string(TOVIK_SOURCE_DIR) + "/examples/Users/" + name,
                              dir.path() + "/Users/" + name,
                              std::filesystem::copy_options::recursive);
        program.config.savePathUsers = dir.path() + "/Users";
        // The entry of the shipped pub.txt that one opening of moreau's trace holds.
        program.adFilter.type2 = {"regiepub.example"};
        loadEngines(program.env, std::string(TOVIK_SOURCE_DIR) + "/data", program.engines);
        std::vector<std::string> lines;
        EXPECT_TRUE(readSessions(program.env, makeUser(program.config.savePathUsers, name), lines));
        PipelineRequest request;
        request.output = PipelineRequest::Output::SearchSessions;
        request.user = name;
        request.chosenSessions = lines;
        NoReport panel;
        auto read = runPipeline(program, request, panel).searchSessions;
        EXPECT_TRUE(read.has_value());
        if (read) sessions = std::move(*read);
        EXPECT_TRUE(dialogs.messages.empty());
    }

    testing::TempDir dir;
    testing::RecordingDialogs dialogs;
    LocalFileSystem fs;
    testing::FixedClock clock;
    testing::RecordingProgress progress;
    Program program{Env{dialogs, fs, clock, progress}};
    std::vector<SearchSession> sessions;
};

constexpr long long N = -1;  // no value: a mean of nothing, a ratio without a query

struct Expected {
    std::string_view label, remark;
    // In the order of measureColumns(): session_s, navigation_sequences, navigation_s,
    // note_sequences, note_s, site_page_views, distinct_site_pages, site_page_revisits,
    // distinct_sites, mean_site_page_s, engines, engine_changes, call_pages, result_page_views,
    // result_pages_s, deepest_packet, queries, distinct_queries, simple_queries,
    // advanced_queries, thematic_queries, mean_query_terms (hundredths), result_pages_per_query
    // (hundredths), mean_time_between_queries_s, repeats, same_query_other_engine,
    // returns_to_earlier_query, specialisations, generalisations, reformulations, new_queries,
    // result_clicks, clicks_per_query (hundredths), queries_without_click,
    // median_time_to_first_click_s, satisfied_clicks, satisfied_clicks_landing_only.
    std::array<long long, kMeasureColumns> figures;
};

// Worked out from moreau.csv: display times run from a page's end of loading to the next page
// call or sequence marker; a query's time is the call of its result page.
const Expected kMoreau[] = {
    // 1. a result through the engine's click-through page (1 s on it), 50 s on the landing page
    // and 30 s on a page followed from it: reading 80 s; the click 30 s after the query
    {"03/12/2026 09:00:00", "", {132, 1, 122, 0,   0, 2, 2, 0, 1, 40, 1, 0, 0, 1,   28, 1,  1, 1, 1,
                                 0,   0, 200, 100, N, 0, 0, 0, 0, 0,  0, 0, 1, 100, 0,  30, 1, 1}},
    // 2. a result opened in a second window, read 60 s
    {"03/12/2026 10:00:00", "", {100, 1, 89,  0,   0, 1, 1, 0, 1, 60, 1, 0, 0, 1,   20, 1,  1, 1, 1,
                                 0,   0, 200, 100, N, 0, 0, 0, 0, 0,  0, 0, 1, 100, 0,  20, 1, 1}},
    // 3. an address typed after the results: no click, the query abandoned
    {"03/12/2026 11:00:00", "", {106, 1, 97,  0,   0, 1, 1, 0, 1, 60, 1, 0, 0, 1, 27, 1, 1, 1, 1,
                                 0,   0, 100, 100, N, 0, 0, 0, 0, 0,  0, 0, 0, 0, 1,  N, 0, 0}},
    // 4. volcan, volcan again, séisme, volcan: a repeat, a new query, a return
    {"03/12/2026 14:00:00", "", {104, 1, 95,  0,   0,  0, 0, 0, 0, N, 1, 0, 0, 4, 78, 1, 4, 2, 4,
                                 0,   0, 100, 100, 20, 1, 0, 1, 0, 0, 0, 1, 0, 0, 4,  N, 0, 0}},
    // 5. tsunami on Trouvetout then on Hexannuaire; its result read 20 s only
    {"03/12/2026 15:00:00", "", {87, 1, 78,  0,   0,  1, 1, 0, 1, 20, 2, 1, 0, 2,  45, 1,  2, 1, 2,
                                 0,  0, 100, 100, 30, 0, 1, 0, 0, 0,  0, 0, 1, 50, 1,  20, 0, 0}},
    // 6. Éruptions volcaniques, eruption volcanique, cœur des volcans, coeur volcan
    {"04/12/2026 09:00:00", "", {104, 1, 95,  0,   0,  0, 0, 0, 0, N, 1, 0, 0, 4, 78, 1, 4, 2, 4,
                                 0,   0, 200, 100, 20, 2, 0, 0, 0, 0, 1, 0, 0, 0, 4,  N, 0, 0}},
    // 7. [ET]mines[ET]or, mines d'or on another engine, volcan OR séisme
    {"04/12/2026 10:00:00", "", {104, 1, 95,  0,   0,  0, 0, 0, 0, N, 2, 1, 0, 3, 81, 1, 3, 2, 2,
                                 1,   0, 200, 100, 30, 0, 1, 0, 0, 0, 0, 1, 0, 0, 3,  N, 0, 0}},
    // 8. results shown 30 s, nothing clicked
    {"04/12/2026 11:00:00", "", {47, 1, 38,  0,   0, 0, 0, 0, 0, N, 1, 0, 0, 1, 30, 1, 1, 1, 1,
                                 0,  0, 100, 100, N, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1,  N, 0, 0}},
    // 9. packets 1, 10 and 20 of one query, a result of the last one read 45 s
    {"04/12/2026 14:00:00", "", {122, 1, 113, 0,   0, 1, 1, 0, 1, 45, 1, 0, 0, 3,   54, 20, 1, 1, 1,
                                 0,   0, 200, 300, N, 0, 0, 0, 0, 0,  0, 0, 1, 100, 0,  60, 1, 1}},
    // 10. two sessions opened in the same second, the first one closed at once
    {"05/12/2026 09:00:00", "", {0, 0, 0, 0, 0, 0, 0, 0, 0, N, 0, 0, 0, 0, 0, N, 0, 0, 0,
                                 0, 0, N, N, N, 0, 0, 0, 0, 0, 0, 0, 0, N, 0, N, 0, 0}},
    {"05/12/2026 09:00:00 (2)",
     "ouverte dans la même seconde qu'une séance précédente",
     {56, 1, 47, 0, 0, 1, 1, 0, 1, 40, 0, 0, 0, 0, 0, N, 0, 0, 0,
      0,  0, N,  N, N, 0, 0, 0, 0, 0,  0, 0, 0, N, 0, N, 0, 0}},
    // 11. its opening left out as an advertisement: its events are its own, timed from it
    {"05/12/2026 10:00:00",
     "ouverture filtrée comme publicité",
     {72, 1, 63,  0,   0, 1, 1, 0, 1, 35, 1, 0, 0, 1,   18, 1,  1, 1, 1,
      0,  0, 100, 100, N, 0, 0, 0, 0, 0,  0, 0, 1, 100, 0,  20, 1, 1}},
};

// The user's total: sums, distinct items over all sessions, the mean of all site pages
// (340 s / 8, half up), the median of all first clicks (20, 20, 20, 30, 60).
const Expected kMoreauTotal = {
    "total utilisateur", "", {1034, 11,  932, 0,  0,  8,  8,  0,  5,   43,  3,  2, 0,
                              21,   459, 20,  19, 13, 18, 1,  0,  153, 111, 23, 3, 2,
                              1,    0,   0,   1,  2,  5,  26, 14, 20,  4,   4}};

std::array<long long, kMeasureColumns> figuresOf(const SearchMeasures& m) {
    std::array<long long, kMeasureColumns> out{};
    const auto figures = measureFigures(m);
    for (std::size_t k = 0; k < kMeasureColumns; ++k) out[k] = figures[k].value_or(N);
    return out;
}

TEST(SearchMeasures, EveryMeasureOfEachExampleSessionAsWorkedOutByHand) {
    ExampleUser moreau("moreau");
    ASSERT_EQ(moreau.sessions.size(), std::size(kMoreau));
    SearchMeasures total;
    for (std::size_t s = 0; s < std::size(kMoreau); ++s) {
        const SessionMeasures row = sessionMeasures(moreau.sessions[s]);
        const auto figures = figuresOf(row.measures);
        EXPECT_EQ(row.label, kMoreau[s].label);
        EXPECT_EQ(toUtf8(row.remark), kMoreau[s].remark) << kMoreau[s].label;
        for (std::size_t k = 0; k < kMeasureColumns; ++k)
            EXPECT_EQ(figures[k], kMoreau[s].figures[k])
                << kMoreau[s].label << " " << measureColumns()[k].name;
        addMeasures(total, row.measures);
    }
    const auto figures = figuresOf(total);
    for (std::size_t k = 0; k < kMeasureColumns; ++k)
        EXPECT_EQ(figures[k], kMoreauTotal.figures[k]) << measureColumns()[k].name;
}

TEST(SearchMeasures, ClicksQueriesAndPagesOfTheExampleSessions) {
    ExampleUser moreau("moreau");
    ASSERT_EQ(moreau.sessions.size(), std::size(kMoreau));
    const auto& s = moreau.sessions;

    // The click-through page is neither a result page nor a query: the click lands beyond it.
    ASSERT_EQ(s[0].clicks.size(), 1U);
    const ResultClick& redirected = s[0].clicks[0];
    EXPECT_TRUE(redirected.throughRedirect);
    EXPECT_FALSE(redirected.newWindow);
    EXPECT_EQ(s[0].views[1].kind, PageKind::Redirect);
    EXPECT_EQ(s[0].views[*redirected.landingView].url, "http://www.volcans.example/coulees.html");
    EXPECT_EQ(redirected.landingDwell, 50);
    EXPECT_EQ(redirected.reading, 80);
    EXPECT_EQ(redirected.readingViews, 2);

    ASSERT_EQ(s[1].clicks.size(), 1U);
    EXPECT_TRUE(s[1].clicks[0].newWindow);
    EXPECT_EQ(s[1].views[*s[1].clicks[0].landingView].window, "2");

    // A typed address is not a click, even right after the results in the same window.
    EXPECT_TRUE(s[2].clicks.empty());
    EXPECT_EQ(s[2].views[1].origin, Origin::Typed);

    const std::vector<QueryChange> changes4{QueryChange::First, QueryChange::Repeat,
                                            QueryChange::New, QueryChange::Return};
    ASSERT_EQ(s[3].queries.size(), changes4.size());
    for (std::size_t q = 0; q < changes4.size(); ++q)
        EXPECT_EQ(s[3].queries[q].change, changes4[q]);
    EXPECT_EQ(s[4].queries[1].change, QueryChange::OtherEngine);
    EXPECT_TRUE(s[4].queries[1].engineChanged);
    EXPECT_EQ(s[5].queries[1].change, QueryChange::Repeat);
    EXPECT_EQ(s[5].queries[3].change, QueryChange::Repeat);
    EXPECT_EQ(s[6].queries[1].terms, (QueryTerms{"min", "or"}));
    EXPECT_EQ(s[6].queries[2].terms, (QueryTerms{"seism", "volcan"}));

    // Packets reached by links are pages of the same query, the click clicked on the third.
    ASSERT_EQ(s[8].queries.size(), 1U);
    EXPECT_EQ(s[8].queries[0].resultViews.size(), 3U);
    EXPECT_EQ(s[8].clicks[0].resultView, 2U);

    EXPECT_EQ(s[9].sameLineRank, 1);
    EXPECT_EQ(s[10].sameLineRank, 2);
    EXPECT_TRUE(s[11].openingFiltered);
    EXPECT_EQ(s[11].time, "10:00:00");
    for (std::size_t k = 0; k < s.size(); ++k) EXPECT_EQ(s[k].ordinal, static_cast<int>(k) + 1);
}

TEST(ClassOverview, HeaderRowsAndTotalsByteForByte) {
    ExampleUser moreau("moreau");
    ASSERT_EQ(moreau.sessions.size(), std::size(kMoreau));
    std::vector<SessionMeasures> rows;
    for (std::size_t k : {0U, 9U, 10U}) rows.push_back(sessionMeasures(moreau.sessions[k]));
    ClassOverview overview;
    overview.addUser("moreau", rows);
    overview.addUserInError(std::string("zoé"_cp));
    overview.setEmptyUserLines(1);
    const std::string text = overview.format("D:\\Classe", DateTime{2026, 12, 13, 9, 5, 7});
    const std::string head = std::string(
                                 "\"Synthèse de la classe\"\r\n"
                                 "\"dossier des utilisateurs\",\"D:\\Classe\"\r\n"
                                 "\"date\",\"13/12/2026\",\"heure\",\"09:05:07\"\r\n"
                                 "\"utilisateurs analysés\",1\r\n"
                                 "\"utilisateurs en erreur\",1,\"zoé\"\r\n"
                                 "\"lignes vides de Users.txt ignorées\",1\r\n"
                                 "\"\"\r\n"_cp) +
                             classOverviewColumnTitles();
    const std::string body = std::string(
        "\"moreau\",\"03/12/2026 09:00:00\",\"00:02:12\",1,\"00:02:02\",0,\"00:00:00\",2,2,0,1,"
        "\"00:00:40\",1,0,0,1,\"00:00:28\",1,1,1,1,0,0,\"2,00\",\"1,00\",\"\",0,0,0,0,0,0,0,1,"
        "\"1,00\",0,\"00:00:30\",1,1,\"\"\r\n"
        "\"moreau\",\"05/12/2026 09:00:00\",\"00:00:00\",0,\"00:00:00\",0,\"00:00:00\",0,0,0,0,"
        "\"\",0,0,0,0,\"00:00:00\",\"\",0,0,0,0,0,\"\",\"\",\"\",0,0,0,0,0,0,0,0,\"\",0,\"\",0,0,"
        "\"\"\r\n"
        "\"moreau\",\"05/12/2026 09:00:00 (2)\",\"00:00:56\",1,\"00:00:47\",0,\"00:00:00\",1,1,0,1,"
        "\"00:00:40\",0,0,0,0,\"00:00:00\",\"\",0,0,0,0,0,\"\",\"\",\"\",0,0,0,0,0,0,0,0,\"\",0,"
        "\"\",0,0,\"ouverte dans la même seconde qu'une séance précédente\"\r\n"
        // three pages of one site in two sessions
        "\"moreau\",\"total utilisateur\",\"00:03:08\",2,\"00:02:49\",0,\"00:00:00\",3,3,0,1,"
        "\"00:00:40\",1,0,0,1,\"00:00:28\",1,1,1,1,0,0,\"2,00\",\"1,00\",\"\",0,0,0,0,0,0,0,1,"
        "\"1,00\",0,\"00:00:30\",1,1,\"\"\r\n"
        "\"\",\"total classe\",\"00:03:08\",2,\"00:02:49\",0,\"00:00:00\",3,3,0,1,\"00:00:40\",1,0,"
        "0,1,\"00:00:28\",1,1,1,1,0,0,\"2,00\",\"1,00\",\"\",0,0,0,0,0,0,0,1,\"1,00\",0,"
        "\"00:00:30\",1,1,\"\"\r\n"_cp);
    EXPECT_EQ(text, head + body);
}

}  // namespace
}  // namespace tovik
