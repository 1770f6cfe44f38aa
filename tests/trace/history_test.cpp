/*
 * Tests History, the list of history records read from a user's history file, along with its
 * lookups by key and by position, removal and clearing. The fixture writes a header and quoted
 * comma-separated records into a temporary folder, and readFromFile reads them through an Env that
 * records every box shown. Records are checked as SessionRecord, PageRecord or EngineQuery
 * alternatives of a variant. A key is the record count at the moment the record was added, and
 * positions start at 1. Any failed read shows a creation message naming the path, raises
 * newHistoryFromFile once and keeps the records already read.
 */
#include "trace/history.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <variant>

#include "text/cp1252.h"
#include "trace_test_env.h"

namespace tovik {
namespace {

using testing::crlf;

// Each line, the last included, ends in CR LF, so a body can follow the header directly.
const std::string kHeader = crlf({"version 4.3", "dupont"});
// Five fields: ident, kind letter "O", then three more.
const std::string kSession = R"("1","O","s1","17/03/2002","10:00:00")";
// Kind "S", nine fields.
const std::string kSite =
    R"("2","S","www.a.fr","/p","cadre","http://www.a.fr/p","17/03/2002","10:00:05","a1.htm")";
// Kind "M", twelve fields; no record kind is longer.
const std::string kEngine =
    R"("3","M","Google","simple","chat","","http://g/?q=chat","17/03/2002","10:01:00","g.htm","1","")";

class HistoryTest : public ::testing::Test, public testing::TraceTestEnv {
protected:
    std::string path() const { return dir.path() + "\\dupont_Histo.csv"; }
    void writeHistory(const std::string& body) { dir.write("dupont_Histo.csv", kHeader + body); }
    // This is the text every failed read must show: the fixed prefix converted by _cp, followed by
    // the path given to readFromFile.
    std::string creationMessage() const {
        return std::string("Création de l'historique : "_cp) + path();
    }
};

TEST_F(HistoryTest, ReadsTheThreeKindsUnderTheirKeys) {
    writeHistory(crlf({kSession, kSite, kEngine}));
    History history;
    history.readFromFile(env, path());
    EXPECT_TRUE(dialogs.messages.empty());
    ASSERT_EQ(history.count(), 3);

    // Its key field is "1", but the record is stored under key "0": the key reflects the order in
    // which records were added, not the file's first field.
    const auto* session = std::get_if<SessionRecord>(history.item(1));
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->key, "1");
    EXPECT_EQ(session->date + " " + session->time, "17/03/2002 10:00:00");
    EXPECT_EQ(history.item("0"), history.item(1));

    // The second record added, the page, is under key "1".
    const auto* site = std::get_if<PageRecord>(history.item("1"));
    ASSERT_NE(site, nullptr);
    EXPECT_EQ(site->frame, "cadre");
    EXPECT_EQ(site->url, "http://www.a.fr/p");
    EXPECT_EQ(site->savedCopy, "a1.htm");

    const auto* engine = std::get_if<EngineQuery>(history.item(3));
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(engine->engineName, "Google");
    EXPECT_EQ(engine->searchEquation, "chat");
    EXPECT_EQ(engine->savedCopy, "g.htm");
    EXPECT_EQ(engine->packet, "1");

    // Only positions 1 to 3 and keys "0" to "2" exist, so these three lookups give null.
    EXPECT_EQ(history.item(0), nullptr);
    EXPECT_EQ(history.item(4), nullptr);
    EXPECT_EQ(history.item("3"), nullptr);
}

TEST_F(HistoryTest, FieldsCountNotLines) {
    // A record broken over two lines still reads whole: line ends only end fields.
    writeHistory(R"("1","O","s1")"
                 "\r\n"
                 R"("17/03/2002","10:00:00")"
                 "\r\n" +
                 crlf({kSite}));
    History history;
    history.readFromFile(env, path());
    // The five session fields cross a line end, and the result is still two whole records with no
    // box.
    EXPECT_EQ(history.count(), 2);
    EXPECT_TRUE(dialogs.messages.empty());
}

// The kind letter picks the record type, and matching is case-sensitive: "s" and "" fail like "X".
TEST_F(HistoryTest, KindLetters) {
    struct Case {
        std::string kind;
        bool known;
    } cases[] = {{"S", true}, {"O", true}, {"M", true}, {"s", false}, {"X", false}, {"", false}};
    const std::string oldVersion(
        "Le fichier HISTORIQUE correspond à\r\nune version précédente.\r\n\r\nCe fichier doit "
        "être recréé à partir des TRACES."_cp);
    for (const auto& c : cases) {
        dialogs.messages.clear();
        // After ident "9" and the kind come ten "f" fields, making twelve, as many as the longest
        // kind reads.
        std::string record = "\"9\",\"" + c.kind + "\"";
        // Enough fields after the kind for the longest record.
        for (int i = 0; i < 10; ++i) record += ",\"f\"";
        writeHistory(crlf({kSession, record, kSite}));
        History history;
        history.readFromFile(env, path());
        if (c.known) {
            // "S" and "O" records stop before the twelfth field, and the fields left over begin
            // another record, so the exact count depends on the kind and only two or more is
            // required.
            EXPECT_GE(history.count(), 2) << c.kind;
        } else {
            // The records before stay; the rest of the file is dropped.
            EXPECT_EQ(history.count(), 1) << c.kind;
            ASSERT_EQ(dialogs.messages.size(), 1u) << c.kind;
            EXPECT_EQ(dialogs.messages[0].icon, Icon::None);
            // An unrecognised kind brings the earlier-version text in a box without an icon.
            EXPECT_EQ(dialogs.messages[0].text, oldVersion);
        }
    }
}

// A complete header followed by nothing reads as an empty history, unlike a file with a single
// header line.
TEST_F(HistoryTest, HeaderOnlyGivesAnEmptyHistoryWithoutMessage) {
    writeHistory("");
    History history;
    history.readFromFile(env, path());
    EXPECT_EQ(history.count(), 0);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(HistoryTest, FailuresReportTheCreationMessageAndKeepTheRecordsRead) {
    struct Case {
        const char* what;
        std::string file;
        bool exists;
        int count;
    } cases[] = {
        {"missing file", "", false, 0},
        {"record cut short", kHeader + crlf({kSession}) + R"("2","S","www.a.fr")", true, 1},
        {"empty line at the end", kHeader + crlf({kSession, ""}), true, 1},
        {"one header line only", "version 4.3\r\n", true, 0},
    };
    for (const auto& c : cases) {
        dialogs.messages.clear();
        // Deleting the file first guarantees the missing-file case finds nothing; the other cases
        // write their file again.
        std::remove((dir.path() + "/dupont_Histo.csv").c_str());
        if (c.exists) dir.write("dupont_Histo.csv", c.file);
        History history;
        int raised = 0;
        // Every failure must raise newHistoryFromFile exactly once.
        history.newHistoryFromFile = [&] { ++raised; };
        history.readFromFile(env, path());
        // Records read before the failure survive: the cut-short and trailing-empty-line cases
        // keep their session.
        EXPECT_EQ(history.count(), c.count) << c.what;
        EXPECT_EQ(raised, 1) << c.what;
        ASSERT_EQ(dialogs.messages.size(), 1u) << c.what;
        EXPECT_EQ(dialogs.messages[0].icon, Icon::None);
        EXPECT_EQ(dialogs.messages[0].text, creationMessage()) << c.what;
    }
}

TEST_F(HistoryTest, ReadBreakingDownIsReported) {
    writeHistory(crlf({kSession, kSite, kEngine}));
    // The 21 header bytes plus the 36 session bytes plus 10 give 67, past the session's line end
    // and eight bytes into the page record, so only the session is read.
    fs.readFailsAfter = kHeader.size() + kSession.size() + 10;
    History history;
    history.readFromFile(env, path());
    EXPECT_EQ(history.count(), 1);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, creationMessage());
}

TEST_F(HistoryTest, ReadingAppendsAfterWhatIsHeld) {
    writeHistory(crlf({kSession, kSite}));
    History history;
    history.readFromFile(env, path());
    history.readFromFile(env, path());
    // Reading again appends a second copy, and its session takes key "2", the count held before it
    // was added.
    EXPECT_EQ(history.count(), 4);
    EXPECT_NE(std::get_if<SessionRecord>(history.item("2")), nullptr);
}

TEST(History, RemoveByPositionAndKeyKeepsOrderAndKeys) {
    History history;
    // The key field of each record matches its key "0" to "4", so the checks below show whether
    // removal goes by key or by position.
    for (int i = 0; i < 5; ++i) history.add(SessionRecord{std::to_string(i), "", "", ""});
    auto identAt = [&](std::int32_t position) {
        return std::get<SessionRecord>(*history.item(position)).key;
    };
    EXPECT_TRUE(history.remove("1"));
    EXPECT_TRUE(history.remove(1));  // the record of key "0"
    EXPECT_FALSE(history.remove("1"));
    // Three records remain, so position 4 removes nothing.
    EXPECT_FALSE(history.remove(4));
    ASSERT_EQ(history.count(), 3);
    // Positions shift down after removal while keys do not: "2" is now at position 1 and "4" at
    // position 3, and key "3" still finds key field "3".
    EXPECT_EQ(identAt(1), "2");
    EXPECT_EQ(identAt(3), "4");
    EXPECT_EQ(std::get<SessionRecord>(*history.item("3")).key, "3");
    std::string walked;
    // Range-for visits the records in position order.
    for (const auto& record : history) walked += std::get<SessionRecord>(record).key;
    EXPECT_EQ(walked, "234");
    // The next key would be "3", still in use: nothing is added.
    EXPECT_FALSE(history.add(SessionRecord{}));
    EXPECT_EQ(history.count(), 3);
}

TEST(History, RemovingFromTheFrontOfALargeHistoryKeepsPositionsRight) {
    History history;
    // Half of the 20000 records are removed by key, then the rest are taken off the front by
    // position, and each step checks that position 1 and the record's key agree.
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        PageRecord site;
        site.key = std::to_string(i);
        history.add(site);
    }
    // Remove every other record by key, then walk the rest by position while removing the first.
    for (int i = 0; i < n; i += 2) ASSERT_TRUE(history.remove(std::to_string(i)));
    ASSERT_EQ(history.count(), n / 2);
    for (int i = 1; i < n; i += 2) {
        ASSERT_EQ(std::get<PageRecord>(*history.item(1)).key, std::to_string(i));
        ASSERT_EQ(std::get<PageRecord>(*history.item(std::to_string(i))).key, std::to_string(i));
        ASSERT_TRUE(history.remove(1));
    }
    EXPECT_EQ(history.count(), 0);
    // With every record removed, begin equals end.
    EXPECT_EQ(history.begin(), history.end());
}

TEST(History, ClearRaisesHistoryClearedEvenWhenEmpty) {
    History history;
    int raised = 0;
    history.historyCleared = [&] { ++raised; };
    // historyCleared fires even when the history is already empty.
    history.clear();
    EXPECT_EQ(raised, 1);
    history.add(SessionRecord{});
    history.clear();
    EXPECT_EQ(history.count(), 0);
    EXPECT_EQ(raised, 2);
    // After clear, add starts again from key "0".
    EXPECT_TRUE(history.add(SessionRecord{}));
    EXPECT_NE(history.item("0"), nullptr);
    EXPECT_EQ(history.lastSessionIndex, 0);
    EXPECT_FALSE(history.analyzed);
}

}  // namespace
}  // namespace tovik
