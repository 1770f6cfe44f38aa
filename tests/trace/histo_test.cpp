/*
 * Tests Histo, the list of history records read from a user's history file, along with its key and
 * position lookups, removal and clearing. Each fixture test writes a two-line header and quoted
 * comma-separated records into a temporary folder, reads the file through an Env whose dialogs are
 * recorded, and checks the records as variant alternatives along with the boxes shown. Every
 * record has a string key and a 1-based position, and the key is the count held when the record is
 * added. A failed read shows one creation message, raises NewHistoFromFile and keeps the records
 * read before the failure.
 */
#include "trace/histo.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <variant>

#include "text/cp1252.h"
#include "trace_test_env.h"

namespace tovik {
namespace {

using testing::crlf;

// crlf ends every line, the last one included, so a body can be appended to the header directly.
const std::string kHeader = crlf({"version 4.3", "dupont"});
// Ident, kind letter "O", then three more fields: five in all.
const std::string kSession = R"("1","O","s1","17/03/2002","10:00:00")";
// Kind "S" takes nine fields in all.
const std::string kSite =
    R"("2","S","www.a.fr","/p","cadre","http://www.a.fr/p","17/03/2002","10:00:05","a1.htm")";
// Kind "M" takes twelve fields, the longest record.
const std::string kMoteur =
    R"("3","M","Google","simple","chat","","http://g/?q=chat","17/03/2002","10:01:00","g.htm","1","")";

class HistoTest : public ::testing::Test, public testing::TraceTestEnv {
protected:
    std::string path() const { return dir.path() + "\\dupont_Histo.csv"; }
    void writeHisto(const std::string& body) { dir.write("dupont_Histo.csv", kHeader + body); }
    // The message ends with the path exactly as it was passed to ReadFromFile, and _cp turns the
    // accented text into the bytes the recorded dialogs hold.
    std::string creationMessage() const {
        return std::string("Création de l'historique : "_cp) + path();
    }
};

TEST_F(HistoTest, ReadsTheThreeKindsUnderTheirKeys) {
    writeHisto(crlf({kSession, kSite, kMoteur}));
    Histo histo;
    histo.ReadFromFile(env, path());
    EXPECT_TRUE(dialogs.messages.empty());
    ASSERT_EQ(histo.Count(), 3);

    // The session's ident field is "1", yet it is stored under key "0", because keys come from the
    // order of adding and not from the file.
    const auto* session = std::get_if<RequeteSession>(histo.Item(1));
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->Ident, "1");
    EXPECT_EQ(session->Jour + " " + session->Heure, "17/03/2002 10:00:00");
    EXPECT_EQ(histo.Item("0"), histo.Item(1));

    // Key "1" is the second record added, here the site.
    const auto* site = std::get_if<RequeteSite>(histo.Item("1"));
    ASSERT_NE(site, nullptr);
    EXPECT_EQ(site->Cadre, "cadre");
    EXPECT_EQ(site->URL, "http://www.a.fr/p");
    EXPECT_EQ(site->FichierHTMLLocal, "a1.htm");

    const auto* moteur = std::get_if<RequeteMoteur>(histo.Item(3));
    ASSERT_NE(moteur, nullptr);
    EXPECT_EQ(moteur->NomMoteur, "Google");
    EXPECT_EQ(moteur->EqRech, "chat");
    EXPECT_EQ(moteur->FichierHTMLLocal, "g.htm");
    EXPECT_EQ(moteur->Paquet, "1");

    // Positions run from 1 to Count(), so 0 and 4 give null, and keys run from "0" to "2", so "3"
    // gives null too.
    EXPECT_EQ(histo.Item(0), nullptr);
    EXPECT_EQ(histo.Item(4), nullptr);
    EXPECT_EQ(histo.Item("3"), nullptr);
}

TEST_F(HistoTest, FieldsCountNotLines) {
    // A record broken over two lines still reads whole: line ends only end fields.
    writeHisto(R"("1","O","s1")"
               "\r\n"
               R"("17/03/2002","10:00:00")"
               "\r\n" +
               crlf({kSite}));
    Histo histo;
    histo.ReadFromFile(env, path());
    // The five session fields span two lines, and still exactly two records come out with no box
    // shown.
    EXPECT_EQ(histo.Count(), 2);
    EXPECT_TRUE(dialogs.messages.empty());
}

// Kind letters are case-sensitive, so "s" is refused just like "X" or an empty kind.
TEST_F(HistoTest, KindLetters) {
    struct Case {
        std::string kind;
        bool known;
    } cases[] = {{"S", true}, {"O", true}, {"M", true}, {"s", false}, {"X", false}, {"", false}};
    const std::string oldVersion(
        "Le fichier HISTORIQUE correspond à\r\nune version précédente.\r\n\r\nCe fichier doit "
        "être recréé à partir des TRACES."_cp);
    for (const auto& c : cases) {
        dialogs.messages.clear();
        // Ident "9" and the kind, then ten "f" fields: twelve fields in all, the size of a kind
        // "M" record.
        std::string record = "\"9\",\"" + c.kind + "\"";
        // Enough fields after the kind for the longest record.
        for (int i = 0; i < 10; ++i) record += ",\"f\"";
        writeHisto(crlf({kSession, record, kSite}));
        Histo histo;
        histo.ReadFromFile(env, path());
        if (c.known) {
            // With "S" or "O" the record uses fewer than twelve fields, and the leftover "f"
            // fields are read as the start of the next record, so only a lower bound on the count
            // is checked.
            EXPECT_GE(histo.Count(), 2) << c.kind;
        } else {
            // The records before stay; the rest of the file is dropped.
            EXPECT_EQ(histo.Count(), 1) << c.kind;
            ASSERT_EQ(dialogs.messages.size(), 1u) << c.kind;
            EXPECT_EQ(dialogs.messages[0].icon, Icon::None);
            // An unknown kind marks the file as coming from an earlier version and shows this text
            // with no icon.
            EXPECT_EQ(dialogs.messages[0].text, oldVersion);
        }
    }
}

// A file holding the full header and no records is a valid empty history.
TEST_F(HistoTest, HeaderOnlyGivesAnEmptyHistoryWithoutMessage) {
    writeHisto("");
    Histo histo;
    histo.ReadFromFile(env, path());
    EXPECT_EQ(histo.Count(), 0);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(HistoTest, FailuresReportTheCreationMessageAndKeepTheRecordsRead) {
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
        // Each case starts with no file, so the missing-file case really has none; the other cases
        // then write their own bytes.
        std::remove((dir.path() + "/dupont_Histo.csv").c_str());
        if (c.exists) dir.write("dupont_Histo.csv", c.file);
        Histo histo;
        int raised = 0;
        // The callback must fire exactly once for each failure, whatever its cause.
        histo.NewHistoFromFile = [&] { ++raised; };
        histo.ReadFromFile(env, path());
        // The session before a cut-short record or a trailing empty line stays, so those cases
        // count 1.
        EXPECT_EQ(histo.Count(), c.count) << c.what;
        EXPECT_EQ(raised, 1) << c.what;
        ASSERT_EQ(dialogs.messages.size(), 1u) << c.what;
        EXPECT_EQ(dialogs.messages[0].icon, Icon::None);
        EXPECT_EQ(dialogs.messages[0].text, creationMessage()) << c.what;
    }
}

TEST_F(HistoTest, ReadBreakingDownIsReported) {
    writeHisto(crlf({kSession, kSite, kMoteur}));
    // The header is 21 bytes and the session text 36, so the limit of 67 falls after the session's
    // two-byte line end and eight bytes into the site record.
    fs.readFailsAfter = kHeader.size() + kSession.size() + 10;
    Histo histo;
    histo.ReadFromFile(env, path());
    EXPECT_EQ(histo.Count(), 1);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, creationMessage());
}

TEST_F(HistoTest, ReadingAppendsAfterWhatIsHeld) {
    writeHisto(crlf({kSession, kSite}));
    Histo histo;
    histo.ReadFromFile(env, path());
    histo.ReadFromFile(env, path());
    // A second read appends rather than replaces, and the copied session gets key "2" because two
    // records were already held.
    EXPECT_EQ(histo.Count(), 4);
    EXPECT_NE(std::get_if<RequeteSession>(histo.Item("2")), nullptr);
}

TEST(Histo, RemoveByPositionAndKeyKeepsOrderAndKeys) {
    Histo histo;
    // Here the idents equal the keys "0" to "4", so the checks below can tell a key apart from a
    // position.
    for (int i = 0; i < 5; ++i) histo.Add(RequeteSession{std::to_string(i), "", "", ""});
    auto identAt = [&](std::int32_t position) {
        return std::get<RequeteSession>(*histo.Item(position)).Ident;
    };
    EXPECT_TRUE(histo.Remove("1"));
    EXPECT_TRUE(histo.Remove(1));  // the record of key "0"
    EXPECT_FALSE(histo.Remove("1"));
    // After two removals only three records remain, so position 4 is out of range.
    EXPECT_FALSE(histo.Remove(4));
    ASSERT_EQ(histo.Count(), 3);
    // Positions close up after a removal, but keys stay with their records: ident "3" sits at
    // position 2 and is still found under key "3".
    EXPECT_EQ(identAt(1), "2");
    EXPECT_EQ(identAt(3), "4");
    EXPECT_EQ(std::get<RequeteSession>(*histo.Item("3")).Ident, "3");
    std::string walked;
    // Iterating visits the records in position order.
    for (const auto& record : histo) walked += std::get<RequeteSession>(record).Ident;
    EXPECT_EQ(walked, "234");
    // The next key would be "3", still in use: nothing is added.
    EXPECT_FALSE(histo.Add(RequeteSession{}));
    EXPECT_EQ(histo.Count(), 3);
}

TEST(Histo, RemovingFromTheFrontOfALargeHistoryKeepsPositionsRight) {
    Histo histo;
    // Twenty thousand records: half are removed by key, then the rest are taken from position 1
    // one at a time, and at each step position 1 and the key must both reach the same record.
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        RequeteSite site;
        site.Ident = std::to_string(i);
        histo.Add(site);
    }
    // Remove every other record by key, then walk the rest by position while removing the first.
    for (int i = 0; i < n; i += 2) ASSERT_TRUE(histo.Remove(std::to_string(i)));
    ASSERT_EQ(histo.Count(), n / 2);
    for (int i = 1; i < n; i += 2) {
        ASSERT_EQ(std::get<RequeteSite>(*histo.Item(1)).Ident, std::to_string(i));
        ASSERT_EQ(std::get<RequeteSite>(*histo.Item(std::to_string(i))).Ident, std::to_string(i));
        ASSERT_TRUE(histo.Remove(1));
    }
    EXPECT_EQ(histo.Count(), 0);
    // An emptied history has no records to iterate.
    EXPECT_EQ(histo.begin(), histo.end());
}

TEST(Histo, ClearRaisesHistoClearedEvenWhenEmpty) {
    Histo histo;
    int raised = 0;
    histo.HistoCleared = [&] { ++raised; };
    // Clear raises HistoCleared even when nothing is held.
    histo.Clear();
    EXPECT_EQ(raised, 1);
    histo.Add(RequeteSession{});
    histo.Clear();
    EXPECT_EQ(histo.Count(), 0);
    EXPECT_EQ(raised, 2);
    // Clear resets the key sequence, so the next Add takes key "0" again.
    EXPECT_TRUE(histo.Add(RequeteSession{}));
    EXPECT_NE(histo.Item("0"), nullptr);
    EXPECT_EQ(histo.idxLastSession, 0);
    EXPECT_FALSE(histo.Analyzed);
}

}  // namespace
}  // namespace tovik
