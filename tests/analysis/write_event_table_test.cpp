#include "analysis/write_event_table.h"

#include "analysis_fixture.h"
#include "event_table/event_table_reader.h"
#include "text/cp1252.h"
#include "text/text.h"

namespace tovik::testing {
namespace {

using EventTable = AnalysisTest;

// The listed columns of every row, session header rows included.
std::vector<std::vector<std::string>> columns(const std::vector<Row>& rows,
                                              const std::vector<Column>& cols) {
    std::vector<std::vector<std::string>> out;
    for (const auto& r : rows) {
        std::vector<std::string> line;
        for (Column c : cols) line.push_back(r[c]);
        out.push_back(line);
    }
    return out;
}

using Lines = std::vector<std::vector<std::string>>;

TEST_F(EventTable, SessionsAndTimesSinceSessionAndSequenceStart) {
    writeTrace({
        opening("10:00:00"),     // 3
        marker("10:00:05", 30),  // 4
        marker("10:00:10", 3),   // 5: restarts the sequence
        marker("10:00:40", 4),   // 6: does not
        opening("10:00:00"),     // 7: the same second: a row of the same session
        marker("10:01:00", 5),   // 8
        marker("10:01:30", 6),   // 9
        opening("14:00:00"),     // 10: a session reduced to its opening
        opening("23:59:00"),     // 11
        event("00:00:30", 2, 0, {"fermeture"}, "13/03/2002"),  // 12: past midnight
    });
    auto rows = runTable({"12/03/2002 10:00:00", "12/03/2002 14:00:00", "12/03/2002 23:59:00"});
    EXPECT_EQ(columns(rows, {TraceRef, Date, Code, SessionTime, SequenceTime}),
              (Lines{
                  {"", "session du 12/03/2002 10:00:00", "", "", ""},
                  {"3", "12/03/2002", "1", "00:00:00", "00:00:00"},
                  {"4", "12/03/2002", "30", "00:00:05", "00:00:05"},
                  {"5", "12/03/2002", "3", "00:00:10", "00:00:00"},
                  {"6", "12/03/2002", "4", "00:00:40", "00:00:30"},
                  {"7", "12/03/2002", "1", "00:00:00", "00:00:00"},
                  {"8", "12/03/2002", "5", "00:01:00", "00:00:00"},
                  {"9", "12/03/2002", "6", "00:01:30", "00:00:30"},
                  {"", "session du 12/03/2002 14:00:00", "", "", ""},
                  {"10", "12/03/2002", "1", "00:00:00", "00:00:00"},
                  {"", "session du 12/03/2002 23:59:00", "", "", ""},
                  {"11", "12/03/2002", "1", "00:00:00", "00:00:00"},
                  {"12", "13/03/2002", "2", "00:01:30", "00:01:30"},
              }));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_FALSE(tableFailed);
    EXPECT_FALSE(temporaryFilesLeft());
    // The window is closed once the table is whole.
    EXPECT_EQ(progress.events.back(), "close");

    const std::string table = dir.read(tableFile());
    std::string titles;
    for (auto t : kEventTableTitles)
        titles += (titles.empty() ? "\"" : ",\"") + std::string(t) + "\"";
    std::string emptyFields;
    for (int i = 0; i < 21; ++i) emptyFields += ",\"\"";
    EXPECT_TRUE(table.starts_with(crlf(
        {"version 4.3", "dupont", titles, ",\"session du 12/03/2002 10:00:00\"" + emptyFields})));
    EXPECT_TRUE(contains(table,
                         "\r\n\"3\",\"12/03/2002\",\"10:00:00\",\"1\","
                         "\"Ouverture Session\",\"\",\"\""));

    // The rows kept in memory are the file's, every column, in table order, the session that
    // opened twice in the same second included.
    EventTableReader reader;
    std::vector<TableRow> fromFile, kept;
    ASSERT_TRUE(reader.load(fs, eventTableFile));
    ASSERT_TRUE(readAllRows(fromFile, reader));
    tableKept.allRows(kept);
    ASSERT_EQ(kept.size(), fromFile.size());
    for (std::size_t i = 0; i < kept.size(); ++i)
        for (auto column : kTableRowColumns) EXPECT_EQ(kept[i].*column, fromFile[i].*column) << i;
}

TEST_F(EventTable, PageLevelsFramesAndClicks) {
    const std::string report = userFolder + "\\html\\digest.htm";
    const std::string localPage = toUpper(users) + "\\autre\\page.htm";
    writeTrace({
        opening("10:00:00"),
        pageCall("10:00:01", 1, "http://www.site.fr/index.htm"),
        pageDisplayed("10:00:02", 2, "http://www.site.fr/cadre.htm", "VERS CADRE : principal"),
        pageCall("10:00:03", 1, "about:blank", "vers cadre : haut"),
        pageCall("10:00:04", 1, "JavaScript:void(0)", "cadre sans prefixe"),
        pageEnd("10:00:05", 3, report),
        pageEnd("10:00:06", 1, localPage),
        pageEnd("10:00:07", 1, "http://www.site.fr/a;b.htm"),
        click("10:00:08", 1, "balise : img dans A", "http://www.site.fr/photos/chat.jpg?x=1"),
        click("10:00:09", 1, "balise : IMG", "http://www.site.fr/dossier/"),
        marker("10:00:10", 30),
    });
    auto rows = eventRows(runTable({"12/03/2002 10:00:00"}));
    EXPECT_EQ(
        columns(rows, {Code, Frame, Window, Click, Server, Url, Level}),
        (Lines{
            {"1", "", "", "", "", "", ""},
            {"10", "", "1", "", "www.site.fr", "http://www.site.fr/index.htm", "Site"},
            {"14", "principal", "2", "", "www.site.fr", "http://www.site.fr/cadre.htm", "Site"},
            {"10", "haut", "", "", "", "", ""},
            {"10", "cadre sans prefixe", "", "", "", "", ""},
            {"13", "", "3", "", rows[5][Server], report, "Rapport"},
            {"13", "", "1", "", rows[6][Server], localPage, "Page locale"},
            {"13", "", "1", "", "www.site.fr", "http://www.site.fr/a;b.htm", "Site"},
            {"41", "", "", "Image", "", "chat.jpg?x=1", ""},
            {"41", "", "", "Texte", "", "", ""},
            {"30", "", "", "", "", "", ""},
        }));
    // Browser pages are numbered all the same: an empty address is the page "/".
    EXPECT_EQ(rows[3][SessionPage], rows[4][SessionPage]);
    EXPECT_NE(rows[3][SessionPage], "");
    EXPECT_EQ(rows[8][SessionPage], "");
}

TEST_F(EventTable, PageNumbersWithinTheSessionAndOverTheRun) {
    writeTrace({
        opening("10:00:00"), pageCall("10:00:01", 1, "http://s.fr/a.htm"),           // 1
        pageDisplayed("10:00:02", 1, "http://s.fr/a.htm#haut"),                      // anchor: 1
        pageCall("10:00:03", 1, "http://s.fr/b"),                                    // 2
        pageCall("10:00:04", 1, "http://s.fr/cadre.htm", "vers cadre : principal"),  // frame: 2
        marker("10:00:05", 30), pageCall("10:00:06", 2, "http://s.fr/b/"),           // 2
        pageCall("10:00:07", 2, "http://s.fr/cadre.htm"),                            // entered: 2
        marker("10:00:08", 30),
        pageCall("10:00:09", 2, "http://s.fr/autre.htm", "vers cadre : principal"),  // 3
        pageCall("10:00:10", 1, "http://s.fr/A.htm"),                                // case: 4
        pageCall("10:00:11", 1, "http://s.fr/a.htm"),                                // again: 1
        opening("11:00:00"), pageCall("11:00:01", 1, "http://s.fr/c.htm"),           // 1, run 5
        pageCall("11:00:02", 1, "http://s.fr/a.htm"),                                // 2, run 1
    });
    auto rows = eventRows(runTable({"12/03/2002 10:00:00", "12/03/2002 11:00:00"}));
    EXPECT_EQ(columns(rows, {Code, SessionPage, RunPage}), (Lines{{"1", "", ""},
                                                                  {"10", "1", "1"},
                                                                  {"14", "1", "1"},
                                                                  {"10", "2", "2"},
                                                                  {"10", "2", "2"},
                                                                  {"30", "", ""},
                                                                  {"10", "2", "2"},
                                                                  {"10", "2", "2"},
                                                                  {"30", "", ""},
                                                                  {"10", "3", "3"},
                                                                  {"10", "4", "4"},
                                                                  {"10", "1", "1"},
                                                                  {"1", "", ""},
                                                                  {"10", "1", "5"},
                                                                  {"10", "2", "1"}}));
}

TEST_F(EventTable, EngineServersShareTheNumberOfTheFirstServerMet) {
    program.engines.validUrls = {{"Chercheur", "www.chercheur.fr", ""},
                                 {"Chercheur", "img.chercheur.fr", "/images"},
                                 {"Annu", "annu.fr", ""}};
    program.engines.simpleCalls = {{"Chercheur", "www.chercheur.fr", ""}};
    program.engines.simpleSearches = {
        {"Chercheur", "www.chercheur.fr", "/search", "", "q=", "start="}};
    program.engines.thematicCalls = {{"Annu", "annu.fr", "/dir/"}};
    writeTrace({
        opening("10:00:00"), pageCall("10:00:01", 1, "http://www.chercheur.fr/"),  // engine: 1
        pageCall("10:00:02", 1, "http://img.chercheur.fr/x.htm"),                  // engine: 1
        pageCall("10:00:03", 1, "http://img.chercheur.fr/images/a.gif"),  // not the engine: 2
        pageCall("10:00:04", 1, "http://www.site.fr/"),                   // 3
        pageCall("10:00:05", 1, "http://img.chercheur.fr/y.htm"),         // in the list: 2
        pageCall("10:00:06", 1, "http://www.chercheur.fr/search?q=chat&start=20"),  // 1
        pageCall("10:00:07", 1, "http://annu.fr/dir/sport/"),                       // 4
    });
    auto rows = eventRows(runTable({"12/03/2002 10:00:00"}));
    rows.erase(rows.begin());
    EXPECT_EQ(
        columns(rows, {SessionServer, RunServer, Engine, QueryType, SearchEquation, Packet, Level}),
        (Lines{
            {"1", "1", "Chercheur", "Appel", "", "", "Appel"},
            {"1", "1", "Chercheur", "***", "", "", "Appel"},
            {"2", "2", "", "", "", "", "Site"},
            {"3", "3", "", "", "", "", "Site"},
            {"2", "2", "Chercheur", "***", "", "", "Appel"},
            {"1", "1", "Chercheur", "Simple", "chat", "20", std::string("Résultats"_cp)},
            {"4", "4", "Annu", std::string("Thématique"_cp), "sport/", "",
             std::string("Résultats"_cp)},
        }));
}

TEST_F(EventTable, ServerNumbersContinueOverTheRun) {
    writeTrace({
        opening("10:00:00"),
        pageCall("10:00:01", 1, "http://a.fr/"),
        pageCall("10:00:02", 1, "http://b.fr/"),
        opening("11:00:00"),
        pageCall("11:00:01", 1, "http://b.fr/"),
        pageCall("11:00:02", 1, "http://c.fr/"),
        pageCall("11:00:03", 1, "http://B.fr/"),
    });
    auto rows = eventRows(runTable({"12/03/2002 10:00:00", "12/03/2002 11:00:00"}));
    EXPECT_EQ(columns(rows, {Server, SessionServer, RunServer}), (Lines{{"", "", ""},
                                                                        {"a.fr", "1", "1"},
                                                                        {"b.fr", "2", "2"},
                                                                        {"", "", ""},
                                                                        {"b.fr", "1", "2"},
                                                                        {"c.fr", "2", "3"},
                                                                        {"B.fr", "3", "4"}}));
}

// The server of a page event is the host of its address alone: neither an origin that holds an
// address nor the origin and frame texts of an address without "//" may stand in for it.
TEST_F(EventTable, ServerComesFromTheAddressAlone) {
    writeTrace({
        opening("10:00:00"),
        event("10:00:01", 10, 1,
              {"origine : http://www.portail.fr/liens.htm", "vers cadre : - ",
               "http://www.nouveau.fr/page.htm"}),
        event("10:00:02", 14, 1,
              {"origine : http://www.portail.fr/liens.htm", "vers cadre : - ",
               "http://www.nouveau.fr/page.htm"}),
        event("10:00:03", 10, 1,
              {"origine : saisie", "vers cadre : - ", "C:\\Mes documents\\notes.htm"}),
        pageEnd("10:00:04", 1, "C:\\Mes documents\\notes.htm"),
    });
    auto rows = eventRows(runTable({"12/03/2002 10:00:00"}));
    EXPECT_EQ(columns(rows, {Code, Server, SessionServer}), (Lines{{"1", "", ""},
                                                                   {"10", "www.nouveau.fr", "1"},
                                                                   {"14", "www.nouveau.fr", "1"},
                                                                   {"10", "C:", "2"},
                                                                   {"13", "C:", "2"}}));
}

// A local page's call and end share one server, so the servers met later in the session and in
// the run are numbered one lower than when the call's origin and frame made a server of their own.
TEST_F(EventTable, LocalPagesAndSitesNumberedTogether) {
    writeTrace({
        opening("10:00:00"),
        pageCall("10:00:01", 1, "http://a.fr/"),
        event("10:00:02", 10, 2,
              {"origine : saisie", "vers cadre : - ", "C:\\Mes documents\\notes.htm"}),
        pageEnd("10:00:03", 2, "C:\\Mes documents\\notes.htm"),
        pageCall("10:00:04", 1, "http://b.fr/"),
        opening("11:00:00"),
        pageCall("11:00:01", 1, "http://b.fr/"),
        event("11:00:02", 10, 1, {"origine : http://a.fr/", "vers cadre : - ", "http://c.fr/"}),
    });
    auto rows = eventRows(runTable({"12/03/2002 10:00:00", "12/03/2002 11:00:00"}));
    EXPECT_EQ(columns(rows, {Server, SessionServer, RunServer}), (Lines{{"", "", ""},
                                                                        {"a.fr", "1", "1"},
                                                                        {"C:", "2", "2"},
                                                                        {"C:", "2", "2"},
                                                                        {"b.fr", "3", "3"},
                                                                        {"", "", ""},
                                                                        {"b.fr", "1", "3"},
                                                                        {"c.fr", "2", "4"}}));
}

// --- failures -------------------------------------------------------------------------------

TEST_F(EventTable, TableOpenInAnotherProgram) {
    writeTrace({opening("10:00:00")});
    fs.failPathContaining = "_event.csv";
    fs.failOnlyChanges = true;
    fs.error = FsError::AccessDenied;
    runTable({"12/03/2002 10:00:00"});
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].icon, Icon::Information);
    EXPECT_EQ(dialogs.messages[0].title, "Analyse des traces");
    EXPECT_EQ(dialogs.messages[0].text,
              std::string("Erreur dans la création du fichier "_cp) + eventTableFile +
                  std::string("\r\n\r\nCause probable : ce fichier est ouvert par une autre "
                              "application.\r\nCause : l'accès à ce fichier ou à son dossier "
                              "est refusé."_cp));
    EXPECT_TRUE(tableFailed);
    EXPECT_FALSE(temporaryFilesLeft());
}

struct TableFailure {
    const char* name;
    std::vector<std::string> trace;
    std::string failingPath;  // writes to a path holding this text fail (a missing folder)
    // The trace references of the rows kept for the synthesis, session by session.
    std::vector<std::vector<std::string>> kept;
};

class TableFailures : public AnalysisTest, public ::testing::WithParamInterface<TableFailure> {};

TEST_P(TableFailures, RaiseTheFlagAndLeaveNoTemporaryFile) {
    const auto& c = GetParam();
    program.adFilter.type1 = {"ouverture pub"};
    writeTrace(c.trace);
    if (!c.failingPath.empty()) {
        fs.failPathContaining = c.failingPath;
        fs.failOnlyChanges = true;
        fs.error = FsError::PathNotFound;
    }
    const std::vector<std::string> sessions = {"12/03/2002 10:00:00", "12/03/2002 11:00:00"};
    extract(sessions);
    dialogs.messages.clear();
    writeTable();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].icon, Icon::Error);
    EXPECT_EQ(dialogs.messages[0].title, "");
    EXPECT_EQ(dialogs.messages[0].text,
              std::string("Erreur détectée lors de la création du fichier "_cp) + eventTableFile);
    EXPECT_TRUE(tableFailed);
    // The table is never left cut: there was none before, there is none now. What was built
    // before the failure stays in memory for the synthesis.
    EXPECT_FALSE(dir.exists(tableFile()));
    std::vector<std::vector<std::string>> kept;
    for (const std::string& line : sessions) {
        std::vector<TableRow> rows;
        ASSERT_TRUE(tableKept.sessionRows(rows, "session du " + line));
        std::vector<std::string> refs;
        for (const TableRow& row : rows) refs.emplace_back(row.traceRef);
        kept.push_back(refs);
    }
    EXPECT_EQ(kept, c.kept);
    EXPECT_FALSE(temporaryFilesLeft());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TableFailures,
    ::testing::Values(
        TableFailure{"OutputFolderMissing", {opening("10:00:00")}, "_event.csv", {{}, {}}},
        // The first chosen session's opening is an advertisement: nothing to time from.
        TableFailure{"FirstOpeningDropped",
                     {event("10:00:00", 1, 0, {"ouverture pub"}), marker("10:00:01", 3)},
                     "",
                     {{}, {}}},
        // The sessions already closed stay for the synthesis.
        TableFailure{"TimeThatIsNoTime",
                     {opening("10:00:00"), opening("11:00:00"), marker("11:61:00", 3)},
                     "",
                     {{"3"}, {}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventTable, TraceCutInsideAnEventGivesTheEventsKeptBefore) {
    dir.write("Users/dupont/dupont.csv",
              crlf({"version 4.3", "dupont", opening("10:00:00")}) +
                  R"("12/03/2002","10:00:01",10,"DNav",1,"origine : lien")");
    auto rows = runTable({"12/03/2002 10:00:00"});
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "Problème rencontré (garder_evt_utiles)"_cp);
    EXPECT_EQ(columns(rows, {TraceRef, Code}), (Lines{{"", ""}, {"3", "1"}}));
    EXPECT_FALSE(tableFailed);
    EXPECT_FALSE(temporaryFilesLeft());
}

TEST_F(EventTable, FailedRunLeavesTheEarlierTableWholeAndDoesNotReadIt) {
    const std::string earlier(std::string_view("table d'une analyse précédente"_cp));
    dir.write(tableFile(), earlier);
    runTable({"12/03/2002 10:00:00"});  // no trace at all
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[0].text, "Problème rencontré (garder_evt_utiles)"_cp);
    EXPECT_EQ(dialogs.messages[1].text,
              std::string("Erreur détectée lors de la création du fichier "_cp) + eventTableFile);
    EXPECT_TRUE(tableFailed);
    EXPECT_EQ(dir.read(tableFile()), earlier);
    // The synthesis reads this run's rows (none), never the earlier table.
    std::vector<TableRow> rows;
    ASSERT_TRUE(tableKept.sessionRows(rows, "session du 12/03/2002 10:00:00"));
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(tableKept.rowCount(), 0u);
    EXPECT_FALSE(temporaryFilesLeft());
}

TEST_F(EventTable, AlwaysStartsWithTheHeaderLines) {
    writeTrace({opening("10:00:00")});
    auto rows = runTable({"12/03/2002 11:00:00"});
    EXPECT_TRUE(rows.empty());
    EXPECT_TRUE(dir.read(tableFile()).starts_with(crlf({"version 4.3", "dupont"}) + "\"r"));
    EXPECT_FALSE(tableFailed);
}

}  // namespace
}  // namespace tovik::testing
