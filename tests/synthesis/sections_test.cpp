// The computations and sections of a synthesis file, over small lists of retained rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fixtures.h"
#include "support/kept_text.h"
#include "synthesis/add_duration.h"
#include "synthesis/engine_synthesis.h"
#include "synthesis/retain_synthesis_rows.h"
#include "synthesis/sequence_synthesis.h"
#include "synthesis/site_synthesis.h"
#include "synthesis/synthesis_failure.h"
#include "synthesis/synthesis_files.h"
#include "text/cp1252.h"
#include "text/time_text.h"

namespace tovik {
namespace {

using testing::crlf;

const std::string kNavigationStart(std::string("Début de navigation"_cp));
const std::string kNotesStart(std::string("Début de notes"_cp));

using testing::keptText;

// The defaults give a marker at 10:00:00 with a zero time in sequence. Fields not set here keep
// their default values.
RetainedRow marker(const std::string& action, const std::string& time = "10:00:00",
                   const std::string& timeInSequence = "00:00:00") {
    RetainedRow row;
    row.date = "12/03/2002";
    row.time = keptText(time);
    row.actionLabel = keptText(action);
    row.timeInSequence = keptText(timeInSequence);
    return row;
}

// The duration is stored as text so that unreadable values such as "xxxxxxxx" can reach the
// computations.
RetainedRow sitePage(const std::string& server, const std::string& url, const std::string& duration,
                     const std::string& title = "") {
    RetainedRow row = marker("Fin page");
    row.server = keptText(server);
    row.url = keptText(url);
    row.pageDuration = keptText(duration);
    row.pageTitle = keptText(title);
    row.level = "Site";
    return row;
}

RetainedRow enginePage(const std::string& engine, const std::string& url, const std::string& type,
                       const std::string& duration, const std::string& eq = "") {
    RetainedRow row = marker("Fin page");
    row.server = keptText("www." + engine + ".fr");
    row.url = keptText(url);
    row.pageDuration = keptText(duration);
    row.level = keptText(type == "Appel" ? "Appel" : std::string("Résultats"_cp));
    row.engineName = keptText(engine);
    row.queryType = keptText(type);
    row.searchEquation = keptText(eq);
    return row;
}

// The lines of a text, without their CR LF.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A final piece without CR LF is dropped, so "a\r\nb" gives {"a"}. The written sections end
    // every line with CR LF.
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

TEST(RetainSynthesisRows, KeepsMarkersAndMeasuredPageEndsInOrder) {
    struct Case {
        std::string action, duration;
        bool kept;
    };
    // Each of the six markers is kept whatever its duration. "Fin page" is kept only with a
    // non-empty duration, even an unreadable one, and every other action is dropped.
    const std::vector<Case> cases = {
        {kNavigationStart, "", true},
        {"Fin de navigation", "", true},
        {kNotesStart, "", true},
        {"Fin de notes", "", true},
        {"Ouverture Session", "", true},
        {"Fermeture Session", "", true},
        {"Fin page", "00:00:10", true},
        {"Fin page", "xxxxxxxx", true},
        {"Fin page", "", false},
        {"Appel page", "", false},
        {std::string("Page affichée"_cp), "", false},
        {std::string("Ouverture Fenêtre"_cp), "", false},
        {std::string("Fermeture Fenêtre"_cp), "", false},
        {"Clic", "", false},
        {"fin page", "00:00:10", false},  // the comparison is exact
    };
    std::vector<TableRow> rows;
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        TableRow row;
        row.traceRef = keptText(std::to_string(i));
        row.actionLabel = keptText(cases[i].action);
        row.pageDuration = keptText(cases[i].duration);
        rows.push_back(row);
        if (cases[i].kept) expected.push_back(std::to_string(i));
    }
    // The single default row shows that retainSynthesisRows appends after existing rows, which is
    // why the comparison below starts at index 1.
    RetainedRows retained(1);  // rows already there stay in front
    retainSynthesisRows(rows, retained);

    std::vector<std::string> refs;
    for (std::size_t i = 1; i < retained.size(); ++i) refs.emplace_back(retained[i].traceRef);
    EXPECT_EQ(refs, expected);
    // The input itself ends up with exactly as many rows as were kept.
    EXPECT_EQ(rows.size(), expected.size());
}

// Results are in seconds. Two fields are read as hours and minutes, so "23:59" gives 86340.
// Surrounding spaces and single digits are accepted. Hours stop at 23 unless the second argument
// is true.
TEST(Durations, ReadWriteAndSumsPastOneDay) {
    EXPECT_EQ(readTimeText("00:04:25"), 265);
    EXPECT_EQ(readTimeText(" 1:2:3 "), 3723);
    EXPECT_EQ(readTimeText("23:59"), 23 * 3600 + 59 * 60);
    EXPECT_EQ(readTimeText("23:59:59"), 86399);
    EXPECT_EQ(readTimeText("07:08:09"), 25689);
    for (const char* bad : {"", "xxxxxxxx", "24:00:00", "00:60:00", "00:00:60", "1:2:3:4",
                            "00:001:00", "a:b", "12:3a:00", "12-34-56"})
        EXPECT_EQ(readTimeText(bad), std::nullopt) << bad;
    EXPECT_EQ(writeTimeText(0), "00:00:00");
    EXPECT_EQ(writeTimeText(9 * 3600 + 5 * 60 + 7), "09:05:07");
    // Writing keeps counting hours past one day and past two digits: 360061 s gives 100:01:01.
    EXPECT_EQ(writeTimeText(25 * 3600), "25:00:00");
    EXPECT_EQ(writeTimeText(99 * 3600 + 59 * 60 + 59), "99:59:59");
    EXPECT_EQ(writeTimeText(100 * 3600 + 61), "100:01:01");
    EXPECT_EQ(readTimeText("25:00:00", true), 25 * 3600);
    EXPECT_EQ(readTimeText("99:59:59", true), 99 * 3600 + 59 * 60 + 59);
    // Even when larger hours are allowed, minutes must stay below 60.
    EXPECT_EQ(readTimeText("99:60:00", true), std::nullopt);
}

struct NotesCase {
    const char* name;
    std::vector<RetainedRow> rows;
    std::vector<std::string> section;     // lines 5 and 6 of NAVIGATIONS / NOTES
    std::vector<std::string> chronology;  // the chronology rows
};

TEST(ComputeSequences, CountsStartsAndTimesOnlySequencesEndingTheirOwnStart) {
    // A start is counted as soon as it is seen. An end is timed from its own timeInSequence only
    // when the latest open start is of its kind. Otherwise its chronology cell reads "xxxxxxxx": a
    // notes end after a navigation start, or an end with no start. An open start survives a
    // session close and reopen. Times add past 24 h, so 20 h + 5 h gives 25:00:00.
    const std::vector<NotesCase> cases = {
        {"no marker",
         {marker("Ouverture Session"), sitePage("s", "u", "00:00:05")},
         {R"("navigations",0,"00:00:00")", R"("notes",0,"00:00:00")"},
         {}},
        {"notes around a navigation",
         {marker(kNotesStart), marker(kNavigationStart),
          marker("Fin de navigation", "10:05:00", "00:04:00"),
          marker("Fin de notes", "10:06:00", "00:05:00")},
         {R"("navigations",1,"00:04:00")", R"("notes",1,"00:00:00")"},
         {R"(" 12/03/2002","10:05:00","00:04:00","")",
          R"(" 12/03/2002","10:06:00","","xxxxxxxx")"}},
        {"end without start",
         {marker("Fin de navigation", "10:05:00", "00:01:00")},
         {R"("navigations",0,"00:00:00")", R"("notes",0,"00:00:00")"},
         {R"(" 12/03/2002","10:05:00","xxxxxxxx","")"}},
        {"started never ended",
         {marker(kNavigationStart), marker("Fermeture Session")},
         {R"("navigations",1,"00:00:00")", R"("notes",0,"00:00:00")"},
         {}},
        {"marker carried across a session boundary",
         {marker(kNavigationStart), marker("Fermeture Session"), marker("Ouverture Session"),
          marker("Fin de navigation", "14:01:20", "00:01:20")},
         {R"("navigations",1,"00:01:20")", R"("notes",0,"00:00:00")"},
         {R"(" 12/03/2002","14:01:20","00:01:20","")"}},
        {"totals of a day and more keep counting hours",
         {marker(kNotesStart), marker("Fin de notes", "20:00:00", "20:00:00"), marker(kNotesStart),
          marker("Fin de notes", "23:00:00", "05:00:00")},
         {R"("navigations",0,"00:00:00")", R"("notes",2,"25:00:00")"},
         {R"(" 12/03/2002","20:00:00","","20:00:00")",
          R"(" 12/03/2002","23:00:00","","05:00:00")"}},
    };
    for (const auto& c : cases) {
        SequenceSynthesis result;
        computeSequences(c.rows, result);
        std::string section, chronology;
        writeSequences(result, section);
        writeChronology(result, chronology);
        auto sectionLines = linesOf(section);
        // The section always has six lines, and only the last two, the counts and times, are
        // compared.
        ASSERT_EQ(sectionLines.size(), 6u) << c.name;
        EXPECT_EQ(std::vector<std::string>(sectionLines.begin() + 4, sectionLines.end()), c.section)
            << c.name;
        auto chronoLines = linesOf(chronology);
        // The chronology begins with four heading lines, and its rows, one per end marker, follow
        // from index 4.
        ASSERT_GE(chronoLines.size(), 4u) << c.name;
        EXPECT_EQ(std::vector<std::string>(chronoLines.begin() + 4, chronoLines.end()),
                  c.chronology)
            << c.name;
    }
}

TEST(ComputeSequences, UnreadableSequenceTimeIsAnErrorOfTheFile) {
    SequenceSynthesis result;
    RetainedRows rows = {marker(kNavigationStart), marker("Fin de navigation", "10:05:00", "")};
    // An end that closes its own start must carry a readable sequence time, so an empty one throws
    // instead of being shown as "xxxxxxxx".
    EXPECT_THROW(computeSequences(rows, result), SynthesisFailure);
}

EngineSynthesis enginesOf(const RetainedRows& rows) {
    EngineSynthesis result;
    // The PageVisits are built from the same rows that are passed alongside them.
    computeEngines(rows, PageVisits(rows), result);
    return result;
}

// Every non-"Appel" page counts as a result: 5 displays, and 10 + 30 + 60 + 1 = 101 s gives
// 00:01:41 because "xxxxxxxx" adds no time. There are 4 distinct URLs since a/q appears twice. The
// query counts show a/q once as a simple query, and "Appel Indirect" falls under "autres".
TEST(ComputeEngines, ResultPageDisplayedTwiceCountsOnceAsAQuery) {
    RetainedRows rows = {
        enginePage("A", "a/", "Appel", "00:00:15"),
        enginePage("A", "a/q", "Simple", "00:00:10", "velo"),
        enginePage("A", "a/q", "Simple", "00:00:30", "velo"),
        enginePage("A", "a/x", "Appel Indirect", "xxxxxxxx"),
        enginePage("A", "a/t", std::string("Thématique"_cp), "00:01:00"),
        enginePage("A", "a/v", std::string("Avancée"_cp), "00:00:01"),
    };
    std::string out;
    writeEngines(enginesOf(rows), out);
    EXPECT_EQ(out,
              crlf({R"("")", R"("MOTEURS")", R"("")", R"("nb de moteurs",1)", R"("")",
                    std::string(R"("pages","consultations","durée","différentes")"_cp),
                    R"("appels",1,"00:00:15",1)", std::string(R"("résultats",5,"00:01:41",4)"_cp),
                    R"("")", std::string(R"("requêtes","nb")"_cp), R"("simples","1")",
                    std::string(R"("avancées","1")"_cp), std::string(R"("thématiques","1")"_cp),
                    R"("autres","1")"}));
}

TEST(ComputeEngines, PagesGroupedByEngineInOrderOfFirstDisplay) {
    RetainedRows rows = {
        enginePage("A", "a1", "Appel", "00:00:01"),
        enginePage("B", "b1", "Appel", "00:00:02"),
        enginePage("A", "a2", "Simple", "00:00:03", "eq"),
        enginePage("A", "a1", "Appel", "xxxxxxxx"),
    };
    std::string out;
    writeEnginesAndQueries(enginesOf(rows), out);
    auto lines = linesOf(out);
    // There are four heading lines, then one line per distinct page.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[1], R"("MOTEURS ET REQUETES")");
    // A's pages come first because A was displayed first. a1 shows 2 displays but only 1 s, since
    // "xxxxxxxx" adds nothing. The engine name appears only on the first line of its group.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 4, lines.end()),
              (std::vector<std::string>{
                  R"("A","Appel","","","2","00:00:01","www.A.fr","a1")",
                  R"("","Simple","eq","","1","00:00:03","www.A.fr","a2")",
                  R"("B","Appel","","","1","00:00:02","www.B.fr","b1")",
              }));
}

TEST(ComputeEngines, NamesDifferingOnlyInCaseAreOneEngine) {
    RetainedRows rows = {
        enginePage("Chercheur", "c1", "Appel", "00:00:01"),
        enginePage("Autre", "o1", "Appel", "00:00:01"),
        enginePage("CHERCHEUR", "c2", "Simple", "00:00:01", "eq"),
    };
    auto result = enginesOf(rows);
    // The names are grouped case-insensitively, so there are two engines.
    EXPECT_EQ(result.totals.engineCount, 2);
    std::string out;
    writeEnginesAndQueries(result, out);
    auto lines = linesOf(out);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[4].substr(0, 13), R"("Chercheur",")");
    // The second form joins the first one's group and shows its own name.
    EXPECT_EQ(lines[5].substr(0, 13), R"("CHERCHEUR",")");
    EXPECT_EQ(lines[6].substr(0, 9), R"("Autre",")");
}

TEST(ComputeEngines, UnreadableDisplayTimeIsAnErrorOfTheFile) {
    RetainedRows rows = {enginePage("A", "a1", "Appel", "10 secondes")};
    // Any duration that is not a time text throws, while "xxxxxxxx" is taken as no time.
    EXPECT_THROW(enginesOf(rows), SynthesisFailure);
}

SiteSynthesis sitesOf(const RetainedRows& rows) {
    SiteSynthesis result;
    // This is built like enginesOf: the visits come from the same rows.
    computeSites(rows, PageVisits(rows), result);
    return result;
}

TEST(ComputeSites, VisitsTimesAndTitleOfFirstDisplay) {
    RetainedRows rows = {
        sitePage("A", "a1", "00:01:00", "Premier titre"), sitePage("B", "b1", "00:00:05", "B"),
        sitePage("A", "a1", "xxxxxxxx", "Second titre"),  sitePage("A", "a2", "00:00:07", "A2"),
        sitePage("A", "a1", "00:00:30", "Second titre"),
    };
    // a1 is shown three times: 60 + 30 = 90 s with the unreadable display adding nothing, and it
    // keeps its first title. The total is 60 + 5 + 7 + 30 = 102 s over 5 displays, 3 distinct
    // pages and 2 sites. Sites and pages are listed in order of first display.
    auto result = sitesOf(rows);
    std::string quantitative, detailed;
    writeSites(result, quantitative);
    writeSitesAndPages(result, detailed);
    EXPECT_EQ(quantitative,
              crlf({R"("")", R"("SITES")", R"("")", R"("nb de sites",2)", R"("")",
                    std::string(R"("pages","consultations","durée","différentes")"_cp),
                    R"("",5,"00:01:42",3)"}));
    EXPECT_EQ(detailed,
              crlf({R"("")", R"("SITES ET PAGES")", R"("")",
                    std::string(R"("site","url page","consultations","durée","titre")"_cp),
                    R"("A","a1","3","00:01:30","Premier titre")", R"("","a2","1","00:00:07","A2")",
                    R"("B","b1","1","00:00:05","B")"}));
}

TEST(ComputeSites, OnlyPagesOfLevelSiteAndCaseInsensitiveSites) {
    RetainedRows rows = {
        sitePage("www.site.fr", "s1", "00:00:01"),
        enginePage("A", "a1", "Appel", "00:00:02"),
        sitePage("WWW.SITE.FR", "s2", "00:00:03"),
    };
    rows.push_back(sitePage("local", "l1", "00:00:04"));
    // A page whose level is not "Site" is left out, as is the engine page above.
    rows.back().level = "Page locale";
    auto result = sitesOf(rows);
    // Sites are compared case-insensitively, yet each page line keeps its own row's spelling of
    // the server.
    EXPECT_EQ(result.totals.siteCount, 1);
    EXPECT_EQ(result.totals.distinctPages, 2);
    std::string out;
    writeSitesAndPages(result, out);
    auto lines = linesOf(out);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[4], R"("www.site.fr","s1","1","00:00:01","")");
    EXPECT_EQ(lines[5], R"("WWW.SITE.FR","s2","1","00:00:03","")");
}

TEST(WriteSynthesisHeader, OneTextFieldPerPieceEndedByCrLf) {
    std::string out;
    // Each piece is one quoted line. The third is split at its CR LF pairs, giving an empty line
    // for the leading pair, and the text after the last pair, "lost", is dropped.
    writeSynthesisHeader(out, "version 4.3", "dupont",
                         "\r\nsession du 12/03/2002 10:15:30\r\nlost");
    EXPECT_EQ(out, crlf({R"("version 4.3")", R"("dupont")", R"("")",
                         R"("session du 12/03/2002 10:15:30")"}));
}

TEST(WriteSynthesisBody, EmptyRowsGiveEveryBlockWithZeroes) {
    auto lines = linesOf(writeSynthesisBody({}));
    // 2 + 6 + 14 + 7 lines of the quantitative part, 2 + 4 + 4 + 4 of the qualitative part.
    ASSERT_EQ(lines.size(), 43u);
    // The quantitative part fills indices 0 to 28. The qualitative part starts with an empty line
    // at 29, its title at 30, then the chronology block's empty line at 31 and its title at 32.
    EXPECT_EQ(lines[1], R"("SYNTHESE QUANTITATIVE")");
    EXPECT_EQ(lines[30], R"("SYNTHESE QUALITATIVE")");
    EXPECT_EQ(lines[32], R"("CHRONOLOGIE NAVIGATIONS / NOTES")");
}

}  // namespace
}  // namespace tovik
