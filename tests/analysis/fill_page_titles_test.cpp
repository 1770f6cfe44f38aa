/*
 * Checks how the event table fills its page-end rows (code "13") with a display duration and a
 * page title taken from the session's saved copies, and checks the pieces it uses: readPageTitle,
 * the TitleReading queue and isOutsideHtmlFolder. The fixture tests write a trace and a history,
 * run the table for chosen session lines, then compare only the page-end rows, in trace order. The
 * standalone tests drive the title reader on raw files, the queue on both threads, and the folder
 * check on names.
 */
#include "analysis/fill_page_titles.h"

#include <filesystem>
#include <stdexcept>

#include "analysis/compute_page_durations.h"
#include "analysis/title_reading.h"
#include "analysis/write_event_table.h"
#include "analysis_fixture.h"
#include "io/local_file_system.h"
#include "support/faulty_file_system.h"
#include "text/cp1252.h"

namespace tovik::testing {
namespace {

using namespace std::string_literals;

using Lines = std::vector<std::vector<std::string>>;

// Reduces each code "13" row to its URL, duration and title, so the expectations compare just
// these three fields and skip every other row kind.
Lines pageEnds(const std::vector<Row>& rows) {
    Lines out;
    for (const auto& r : rows)
        if (r[Code] == "13") out.push_back({r[Url], r[Duration], r[Title]});
    return out;
}

using DisplayTimes = AnalysisTest;

// Each comment in the trace gives the row the expected line depends on: a page end is closed by
// the next page call, a new sequence or the session's last row, while an end after another end, or
// after a code 32 marker, gets no duration.
TEST_F(DisplayTimes, RunToTheNextPageCallOrSequenceMarker) {
    writeTrace({
        opening("10:00:00"), marker("10:00:10", 3), pageCall("10:00:20", 1, "http://s.fr/a.htm"),
        pageEnd("10:00:30", 1, "http://s.fr/a.htm"),  // ends at the next call
        pageEnd("10:00:40", 1, "http://s.fr/x.htm"),  // passed over: nothing
        marker("10:00:45", 32),                       // closing a window ends nothing
        pageCall("10:00:50", 1, "http://s.fr/b.htm"),
        pageEnd("10:01:00", 1, "http://s.fr/b.htm"),  // ends at a new sequence: its own time
        marker("10:01:30", 3),
        pageEnd("10:02:00", 1, "http://s.fr/c.htm"),  // ends at the session's last row
        marker("10:02:10", 4), opening("11:00:00"), pageCall("11:00:01", 1, "http://s.fr/d.htm"),
        pageEnd("11:00:02", 1, "http://s.fr/d.htm"),                          // nothing ends it
        marker("11:00:03", 32), pageEnd("11:00:04", 1, "http://s.fr/e.htm"),  // the walk has ended
    });
    // Two sessions are run, so the second opening (11:00:00) starts a separate walk. Nothing
    // closes its d.htm end, which gets "xxxxxxxx" rather than a time.
    auto rows = runTable({"12/03/2002 10:00:00", "12/03/2002 11:00:00"});
    // Worked numbers: a.htm ends at 10:00:30 and the next call is at 10:00:50, giving 00:00:20;
    // c.htm ends at 10:02:00 and the session's last row is at 10:02:10, giving 00:00:10.
    EXPECT_EQ(pageEnds(rows), (Lines{{"http://s.fr/a.htm", "00:00:20", ""},
                                     {"http://s.fr/x.htm", "", ""},
                                     {"http://s.fr/b.htm", "00:00:50", ""},
                                     {"http://s.fr/c.htm", "00:00:10", ""},
                                     {"http://s.fr/d.htm", "xxxxxxxx", ""},
                                     {"http://s.fr/e.htm", "", ""}}));
}

using PageTitles = AnalysisTest;

// Twelve pages are displayed, each as a call followed by its end. The history gives saved copies
// for session 1 and for the sessions around it, and the expected titles show that copies are
// matched to page ends of the same URL in the session's order, that each copy serves one end, and
// that the report page takes its title from digest.htm with no history record.
TEST_F(PageTitles, TakeTheSavedCopiesOfTheSessionInOrder) {
    const std::string report = userFolder + "\\html\\digest.htm";
    std::vector<std::string> trace{opening("10:00:00")};
    int second = 0;
    // Yields increasing times padded to two digits, so 1 gives "10:00:01" and 12 gives "10:00:12".
    // The 24 rows end at 10:00:24, before the final call at 10:00:59.
    auto next = [&second] {
        ++second;
        return "10:00:" + std::string(second < 10 ? "0" : "") + std::to_string(second);
    };
    auto display = [&](const std::string& url) {
        trace.push_back(pageCall(next(), 1, url));
        trace.push_back(pageEnd(next(), 1, url));
    };
    for (const char* page : {"http://s.fr/p.htm", "http://s.fr/q.htm", "http://s.fr/p.htm",
                             "http://s.fr/u.htm", "http://s.fr/u.htm", "http://s.fr/r.htm"})
        display(page);
    display(report);
    for (const char* page : {"http://s.fr/v.htm", "http://s.fr/s.htm", "http://s.fr/t.htm",
                             "http://s.fr/w.htm", "http://s.fr/n.htm"})
        display(page);
    // This final call has no end of its own. Its job is to close the n.htm end row that comes
    // before it.
    trace.push_back(pageCall("10:00:59", 1, "http://s.fr/fin.htm"));
    writeTrace(trace);

    // Builds an "S" record whose fifth field is the page URL and whose last field is the copy's
    // name relative to the html folder.
    auto site = [](int id, const std::string& url, const std::string& copy) {
        return "\"" + std::to_string(id) + "\",\"S\",\"s.fr\",\"/\",\"\",\"" + url +
               "\",\"12/03/2002\",\"10:00:00\",\"" + copy + "\"";
    };
    // The "O" records open sessions by date and time. Only records after "Session 1" (10:00:00,
    // the chosen session) and before "Session 2" feed the titles, which is why q.htm and the
    // second n.htm copy go unused.
    writeHistory({
        R"("1","O","Session 0","12/03/2002","09:00:00")",
        site(2, "http://s.fr/q.htm", "q.htm"),  // another session's copy
        R"("3","O","Session 1","12/03/2002","10:00:00")",
        site(4, "http://s.fr/zz.htm", "zz.htm"),  // matches nothing: dropped with p's copy
        site(5, "http://s.fr/p.htm", "p1.htm"),
        R"("6","M","Chercheur","Simple","chat","","http://s.fr/p.htm","12/03/2002","10:00:00","p2.htm","1","")",
        site(7, "http://s.fr/u.htm", "u.htm"),
        site(8, "http://s.fr/r.htm", "r.htm"),
        site(9, "http://s.fr/v.htm", "absente.htm"),
        site(10, "http://s.fr/s.htm", "..\\..\\secret.htm"),
        site(11, "http://s.fr/t.htm", "/" + dir.path() + "/secret.htm"),
        site(12, "http://s.fr/w.htm", "sous\\w.htm"),
        site(13, "http://s.fr/n.htm", "n.htm"),
        R"("14","O","Session 2","12/03/2002","11:00:00")",
        site(15, "http://s.fr/n.htm", "autre.htm"),
    });
    writeHtml("q.htm", "<title>Q</title>");
    writeHtml("zz.htm", "<title>ZZ</title>");
    writeHtml("p1.htm", "<HTML><HEAD><TITLE>Page P</TITLE></HEAD>");
    writeHtml("p2.htm", "<title>La \"seconde\" P</title>");
    writeHtml("u.htm", "<tItLe>U</TiTlE>");
    writeHtml("r.htm", "<html>sans titre</html>");
    writeHtml("digest.htm", "<title>Rapport de dupont</title>");
    dir.write("secret.htm", "<title>Secret</title>");
    // The std::string literal suffix keeps the leading NUL byte. The test expects the bytes around
    // the tag to be ignored and the CRLF inside the title to be kept.
    writeHtml("sous/w.htm", "\0\x01<title>Ligne 1\r\nLigne 2</title>\xff"s);
    writeHtml("n.htm", "<title>" + std::string(100000, 'n') + "</title>");

    auto rows = runTable({"12/03/2002 10:00:00"});
    EXPECT_TRUE(dialogs.messages.empty());
    auto ends = pageEnds(rows);
    // There is one end row per display: six pages, the report, then five more.
    ASSERT_EQ(ends.size(), 12u);
    Lines titles;
    for (const auto& e : ends) titles.push_back({e[0], e[2]});
    EXPECT_EQ(titles, (Lines{{"http://s.fr/p.htm", "Page P"},
                             {"http://s.fr/q.htm", ""},
                             {"http://s.fr/p.htm", "La 'seconde' P"},
                             {"http://s.fr/u.htm", "U"},
                             {"http://s.fr/u.htm", ""},
                             {"http://s.fr/r.htm", "Sans Titre"},
                             {report, "Rapport de dupont"},
                             {"http://s.fr/v.htm", "Copie locale absente"},
                             {"http://s.fr/s.htm", "Copie locale absente"},
                             {"http://s.fr/t.htm", "Copie locale absente"},
                             {"http://s.fr/w.htm", "Ligne 1\r\nLigne 2"},
                             {"http://s.fr/n.htm", std::string(100000, 'n')}}));
}

// The table writes its sessions some closings behind, while their copies are read: each keeps
// its own titles, and when a later session fails, every session closed before it is kept whole.
TEST_F(PageTitles, SessionsWrittenBehindKeepTheirTitlesWhenALaterOneFails) {
    // Three sessions more than the table holds back, so the earlier sessions are written while
    // later copies are still being read. Each session s opens at hour s and shows one page whose
    // copy c<s>.htm holds "Titre s".
    const int sessions = static_cast<int>(kSessionsWaiting) + 3;
    std::vector<std::string> trace, history, lines;
    for (int s = 1; s <= sessions; ++s) {
        // Pads the hour to two digits, so s = 3 gives "03".
        const std::string hour = (s < 10 ? "0" : "") + std::to_string(s);
        const std::string url = "http://s.fr/p" + std::to_string(s) + ".htm";
        trace.push_back(opening(hour + ":00:00"));
        trace.push_back(pageCall(hour + ":00:01", 1, url));
        trace.push_back(pageEnd(hour + ":00:02", 1, url));
        // Keys 2s and 2s+1 keep every record key distinct across sessions: session 1 uses 2 and 3,
        // session 2 uses 4 and 5.
        history.push_back("\"" + std::to_string(2 * s) + "\",\"O\",\"S\",\"12/03/2002\",\"" + hour +
                          ":00:00\"");
        history.push_back("\"" + std::to_string(2 * s + 1) + "\",\"S\",\"s.fr\",\"/\",\"\",\"" +
                          url + "\",\"12/03/2002\",\"" + hour + ":00:01\",\"c" + std::to_string(s) +
                          ".htm\"");
        writeHtml("c" + std::to_string(s) + ".htm",
                  "<title>Titre " + std::to_string(s) + "</title>");
        lines.push_back("12/03/2002 " + hour + ":00:00");
    }
    // Minute 61 cannot be parsed, so only the last session fails.
    trace.push_back(marker(std::to_string(sessions) + ":61:00", 3));  // a time that is no time
    writeTrace(trace);
    writeHistory(history);
    extract(lines);
    writeTable();
    EXPECT_TRUE(tableFailed);
    for (int s = 1; s <= sessions; ++s) {
        std::vector<TableRow> rows;
        // Kept sessions are looked up by "session du " followed by their selection line. Every
        // earlier session must keep its single title, and the failed one must keep none.
        ASSERT_TRUE(tableKept.sessionRows(rows, "session du " + lines[s - 1]));
        std::vector<std::string> titles;
        for (const TableRow& row : rows)
            if (!row.pageTitle.empty()) titles.emplace_back(row.pageTitle);
        const std::vector<std::string> expected =
            s < sessions ? std::vector<std::string>{"Titre " + std::to_string(s)}
                         : std::vector<std::string>{};
        EXPECT_EQ(titles, expected) << "session " << s;
    }
}

// The history's only session opens at 09:00:00, not 10:00:00, so p.htm gets no title. The report
// page is still titled from digest.htm.
TEST_F(PageTitles, ASessionAbsentFromTheHistoryTitlesOnlyTheReportPage) {
    const std::string report = userFolder + "\\html\\digest.htm";
    writeTrace({opening("10:00:00"), pageCall("10:00:01", 1, "http://s.fr/p.htm"),
                pageEnd("10:00:02", 1, "http://s.fr/p.htm"), pageCall("10:00:03", 1, report),
                pageEnd("10:00:04", 1, report), pageCall("10:00:05", 1, "http://s.fr/p.htm")});
    writeHistory({R"("1","O","Session 1","12/03/2002","09:00:00")",
                  R"("2","S","s.fr","/","","http://s.fr/p.htm","12/03/2002","09:00:01","p.htm")"});
    writeHtml("p.htm", "<title>P</title>");
    writeHtml("digest.htm", "<title>Rapport</title>");
    auto rows = runTable({"12/03/2002 10:00:00"});
    EXPECT_EQ(pageEnds(rows),
              (Lines{{"http://s.fr/p.htm", "00:00:01", ""}, {report, "00:00:01", "Rapport"}}));
}

// An unknown "X" record stops the history read with one message. The copy recorded before it still
// titles p.htm, and the one after it is lost, so q.htm stays empty.
TEST_F(PageTitles, HistoryMissingOrOfAnOlderKindGivesFewerTitles) {
    writeTrace({opening("10:00:00"), pageCall("10:00:01", 1, "http://s.fr/p.htm"),
                pageEnd("10:00:02", 1, "http://s.fr/p.htm"),
                pageCall("10:00:03", 1, "http://s.fr/q.htm"),
                pageEnd("10:00:04", 1, "http://s.fr/q.htm"),
                pageCall("10:00:05", 1, "http://s.fr/r.htm")});
    writeHtml("p.htm", "<title>P</title>");
    writeHtml("q.htm", "<title>Q</title>");

    writeHistory({R"("1","O","Session 1","12/03/2002","10:00:00")",
                  R"("2","S","s.fr","/","","http://s.fr/p.htm","12/03/2002","10:00:01","p.htm")",
                  R"("3","X","ancien")",
                  R"("4","S","s.fr","/","","http://s.fr/q.htm","12/03/2002","10:00:03","q.htm")"});
    auto rows = runTable({"12/03/2002 10:00:00"});
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.starts_with("Le fichier HISTORIQUE"));
    EXPECT_EQ(pageEnds(rows), (Lines{{"http://s.fr/p.htm", "00:00:01", "P"},
                                     {"http://s.fr/q.htm", "00:00:01", ""}}));

    dialogs.messages.clear();
    // With the history removed, the run reports that it creates one and the table does not fail,
    // but no page gets a title.
    std::filesystem::remove(dir.path() + "/Users/dupont/dupont_Histo.csv");
    rows = runTable({"12/03/2002 10:00:00"});
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              std::string("Création de l'historique : "_cp) + userFolder + "\\dupont_Histo.csv");
    EXPECT_FALSE(tableFailed);
    EXPECT_EQ(pageEnds(rows), (Lines{{"http://s.fr/p.htm", "00:00:01", ""},
                                     {"http://s.fr/q.htm", "00:00:01", ""}}));
}

// Each case writes a file and compares the title read from it. Tags match in any case, inner
// spaces and entities are kept, and a missing or unmatched tag yields "Sans Titre". Padding puts a
// tag across a read boundary, a title can span blocks, and very large files and titles are read in
// full.
TEST(ReadPageTitle, StreamsThroughFilesOfAnySize) {
    TempDir dir;
    LocalFileSystem fs;
    const std::string junk(70000, 'x');
    struct Case {
        const char* name;
        std::string bytes;
        std::string title;
    };
    const std::vector<Case> cases = {
        {"plain", "<html><TITLE>Accueil</TITLE>", "Accueil"},
        {"case", "<TiTlE> a  b </tItLe>", " a  b "},
        {"closingFirst", "</title><title>x</title>", "Sans Titre"},
        {"notClosed", "<title>x", "Sans Titre"},
        {"empty", "", "Sans Titre"},
        {"emptyTitle", "<title></title>", ""},
        {"entitiesKept", "<title>a &amp; b</title>", "a &amp; b"},
        {"tagCutByTheReadBlock", std::string(65533, 'x') + "<title>T</title>", "T"},
        {"closingCutByTheReadBlock", std::string(65530, 'x') + "<title>T</title>", "T"},
        {"titleAcrossBlocks", junk + "<title>" + junk + "</title>", junk},
        {"huge", std::string(5'000'000, '\0') + "<title>fin</title>", "fin"},
        {"titleTooLongToHold", "<title>" + std::string(1'500'000, 't') + "</TITLE>",
         std::string(1'500'000, 't')},
    };
    for (const auto& c : cases) {
        dir.write(c.name, c.bytes);
        EXPECT_EQ(readPageTitle(fs, dir.path() + "/" + c.name), c.title) << c.name;
    }
    // A missing file and a folder both give the missing-copy text instead of failing.
    EXPECT_EQ(readPageTitle(fs, dir.path() + "/absent.htm"), "Copie locale absente");
    EXPECT_EQ(readPageTitle(fs, dir.path()), "Copie locale absente");  // a folder
}

// Reading a copy whose path holds "boom" throws, as a failed allocation would.
class ThrowingReads : public FaultyFileSystem {
public:
    // Throws for any path containing "boom" and otherwise defers to FaultyFileSystem.
    Opened<InputFile> openRead(std::string_view path) const override {
        if (path.find("boom") != std::string_view::npos) throw std::runtime_error("boom");
        return FaultyFileSystem::openRead(path);
    }
};

// The table takes the titles in the order it asked for them, whether the copies are read on a
// second thread or on its own (a file system with a hook before each operation keeps them on
// its own).
TEST(TitleReading, GivesTheTitlesInTheOrderAskedOnEitherThread) {
    TempDir dir;
    for (int i = 0; i < 40; ++i)
        dir.write("c" + std::to_string(i), "<title>T" + std::to_string(i) + "</title>");
    for (const bool overlapped : {false, true}) {
        ThrowingReads fs;
        // Installing even an empty beforeEach hook is what makes the queue read on the caller's
        // thread, as the next check expects.
        if (!overlapped) fs.beforeEach = [](std::string_view) {};
        TitleReading titles(fs);
        EXPECT_EQ(titles.overlapped(), overlapped);
        for (int i = 0; i < 40; ++i) titles.ask(dir.path() + "/c" + std::to_string(i));
        // Titles come back one per ask, in ask order, including the missing-copy text for the last
        // path.
        titles.ask(dir.path() + "/absent.htm");
        for (int i = 0; i < 40; ++i) EXPECT_EQ(titles.take(), "T" + std::to_string(i));
        EXPECT_EQ(titles.take(), "Copie locale absente");
    }
}

// What the second thread's reading throws reaches the table's thread in its turn, after the
// titles read before it; titles asked for and never taken do not hold the run up.
TEST(TitleReading, WhatTheSecondThreadThrowsReachesTheTable) {
    TempDir dir;
    dir.write("c0", "<title>T0</title>");
    ThrowingReads fs;
    {
        // The second ask throws on the reading thread. The first take still returns T0, the second
        // take rethrows, and the third ask is left untaken when the queue is destroyed.
        TitleReading titles(fs);
        ASSERT_TRUE(titles.overlapped());
        titles.ask(dir.path() + "/c0");
        titles.ask(dir.path() + "/boom");
        titles.ask(dir.path() + "/c0");
        EXPECT_EQ(titles.take(), "T0");
        EXPECT_THROW(static_cast<void>(titles.take()), std::runtime_error);
    }
    TitleReading untaken(fs);
    // Destroying a queue with 200 pending asks must return rather than wait for them to be taken.
    for (int i = 0; i < 200; ++i) untaken.ask(dir.path() + "/c0");
}

// Absolute paths, drive letters (including the drive-relative "c:a.htm") and any ".." segment
// under either separator count as outside. "a..b.htm", "..." and ".\\a.htm" hold no parent segment
// and stay inside.
TEST(IsOutsideHtmlFolder, AbsoluteNamesAndParentSegmentsLeaveTheFolder) {
    for (const char* name : {"..\\a.htm", "x/../a.htm", "x\\..", "..", "/etc/passwd", "\\a.htm",
                             "C:\\a.htm", "c:a.htm"})
        EXPECT_TRUE(isOutsideHtmlFolder(name)) << name;
    for (const char* name : {"a.htm", "sous\\a.htm", "sous/a.htm", "a..b.htm", "...", ".\\a.htm"})
        EXPECT_FALSE(isOutsideHtmlFolder(name)) << name;
}

}  // namespace
}  // namespace tovik::testing
