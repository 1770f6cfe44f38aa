// Whole synthesis runs over event tables: the worked examples byte for byte, the report block,
// file names, failing writers and hand-edited tables.
#include "synthesis/synthesize_sessions.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/fixtures.h"
#include "support/read_breaking_file_system.h"
#include "support/recording_dialogs.h"
#include "synthesis/session_file_name.h"
#include "text/cp1252.h"
#include "text/paths.h"

namespace tovik {
namespace {

using testing::crlf;

std::string fixture(const std::string& example, const std::string& name) {
    std::ifstream in(
        std::string(TOVIK_SOURCE_DIR) + "/tests/synthesis/data/" + example + "/" + name,
        std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    EXPECT_FALSE(s.str().empty()) << example << "/" << name;
    return s.str();
}

class RecordingPanel : public ResultPanel {
public:
    void postReportBlock(const std::string& s) override { blocks.push_back(s); }
    std::vector<std::string> blocks;
};

const std::string kS10 = "17/03/2002 10:00:00";
const std::string kS18 = "17/03/2002 18:00:00";
const std::string kS14 = "17/03/2002 14:00:00";
const std::vector<std::string> kChosen = {kS10, kS18, kS14};

// One run in a temporary folder holding the event table and the synthesis files.
class Synthesis {
public:
    explicit Synthesis(const std::string& table, std::string groupedName = "bilan.csv")
        : groupedName(std::move(groupedName)) {
        dir.write("dupont_event.csv", table);
    }

    std::string folder() const { return dir.path(); }
    std::string path(const std::string& name) const { return joinPath(dir.path(), name); }

    void run(const std::vector<std::string>& chosen, bool groupedOnly) {
        SynthesisRun r{env, bar, panel, groupedOnly, path(groupedName), tableFailed};
        writeFailed =
            synthesizeSessions(r, path("dupont_event.csv"), chosen) == SynthesisStatus::WriteFailed;
    }

    testing::TempDir dir;
    testing::ReadBreakingFileSystem fs;
    testing::RecordingDialogs dialogs;
    testing::FixedClock clock;
    testing::RecordingProgress progress;
    Env env{dialogs, fs, clock, progress};
    RunProgress bar{progress};
    RecordingPanel panel;
    bool tableFailed = false;
    bool writeFailed = false;
    std::string groupedName;
};

std::string groupedOnlyBlock(const std::string& folder, const std::string& grouped) {
    return crlf({"12/12/2002  14:05:09", "dupont - Analyse de 3 session(s) :", "",
                 "\tsession du " + kS10, "\tsession du " + kS18, "\tsession du " + kS14, "",
                 std::string("Sauvegardes effectuées dans "_cp) + folder,
                 std::string("2 fichiers décrits ci-dessous : "_cp), "",
                 grouped + std::string(" \tsynthèse des 3 SESSIONS REGROUPEES"_cp),
                 std::string("dupont_event.csv \tévénements retenus pour l'analyse"_cp), ""});
}

std::string perSessionBlock(const std::string& folder) {
    return crlf({"12/12/2002  14:05:09", "dupont - Analyse de 3 session(s) :", "",
                 "\tsession du " + kS10, "\tsession du " + kS18, "\tsession du " + kS14, "",
                 std::string("Sauvegardes effectuées dans "_cp) + folder,
                 std::string("5 fichiers décrits ci-dessous : "_cp), "",
                 std::string("bilan.csv \tsynthèse des 3 SESSIONS REGROUPEES"_cp),
                 std::string("dupont_event.csv \tévénements retenus pour l'analyse"_cp), "",
                 "dupont_synt_020317_100000.csv   session du " + kS10,
                 "dupont_synt_020317_180000.csv   session du " + kS18,
                 "dupont_synt_020317_140000.csv   session du " + kS14, ""});
}

const std::vector<std::string> kPerSessionFiles = {"dupont_synt_020317_100000.csv",
                                                   "dupont_synt_020317_180000.csv",
                                                   "dupont_synt_020317_140000.csv"};

TEST(SynthesizeSessions, WorkedExampleGroupedOnly) {
    Synthesis s(fixture("09-synthesis", "dupont_event.csv"), "dupont_synt.csv");
    s.dir.write("dupont_synt_020317_100000.csv", "older file");
    s.run(kChosen, true);

    EXPECT_EQ(s.dir.read("dupont_synt.csv"), fixture("09-synthesis", "dupont_synt.csv"));
    EXPECT_EQ(s.dir.read("dupont_synt_020317_100000.csv"), "older file");
    EXPECT_FALSE(s.dir.exists("dupont_synt_020317_140000.csv"));
    EXPECT_TRUE(s.dialogs.messages.empty());
    ASSERT_EQ(s.panel.blocks.size(), 1u);
    EXPECT_EQ(s.panel.blocks[0], groupedOnlyBlock(s.folder(), "dupont_synt.csv"));
}

TEST(SynthesizeSessions, WorkedExamplePerSession) {
    Synthesis s(fixture("09-synthesis", "dupont_event.csv"));
    s.run(kChosen, false);

    EXPECT_EQ(s.dir.read("bilan.csv"), fixture("09-synthesis", "bilan.csv"));
    for (const auto& name : kPerSessionFiles)
        EXPECT_EQ(s.dir.read(name), fixture("09-synthesis", name)) << name;
    EXPECT_TRUE(s.dialogs.messages.empty());
    ASSERT_EQ(s.panel.blocks.size(), 1u);
    EXPECT_EQ(s.panel.blocks[0], perSessionBlock(s.folder()));
    EXPECT_FALSE(s.writeFailed);
}

TEST(SynthesizeSessions, EventTableBasicsExample) {
    Synthesis s(fixture("06-event-table-basics", "dupont_event.csv"), "dupont_synt.csv");
    s.run({"12/03/2002 23:50:00", "12/03/2002 10:15:30"}, true);
    EXPECT_EQ(s.dir.read("dupont_synt.csv"), fixture("06-event-table-basics", "dupont_synt.csv"));
    EXPECT_EQ(s.panel.blocks.size(), 1u);
}

TEST(SynthesizeSessions, ProgressWindowTexts) {
    Synthesis s(fixture("09-synthesis", "dupont_event.csv"));
    s.run(kChosen, true);
    const std::string wait = "\r\nVeuiller patienter ...";
    const std::string synth(std::string("comment:Synthèse de la session "_cp));
    EXPECT_EQ(s.progress.events,
              (std::vector<std::string>{
                  "open", synth + kS10 + wait, "value:33", "events", synth + kS18 + wait,
                  "value:67", "events", synth + kS14 + wait, "value:100", "events",
                  std::string("comment:Réalisation du fichier d'analyse globale."_cp) +
                      "session du " + kS14 + wait,
                  "close"}));
}

TEST(SessionFileName, CharactersByPosition) {
    struct Case {
        std::string user, line;
        std::optional<std::string> name;
    };
    const std::vector<Case> cases = {
        {"dupont", "12/03/2002 10:15:30", "dupont_synt_020312_101530.csv"},
        {"dupont", "13/03/2002 09:00:02", "dupont_synt_020313_090002.csv"},
        {"dupont", "12-03-2002 10h15m30", "dupont_synt_020312_101530.csv"},
        {"dupont", "1203 1015", "dupont_synt_03312_10515.csv"},  // short pieces
        {"dupont", "12/03/2002 10:15:30 x", "dupont_synt_020312_1015 x.csv"},
        {"dupont", "12/03/2002", std::nullopt},               // no space
        {"dupont", "1/3/2002 10:15:30", std::nullopt},        // a "/" picked
        {"dupont", "12.03.2002 1:15:30", std::nullopt},       // a ":" picked
        {"dupont", "12/03/2002 10:15:3\t", std::nullopt},     // a control character picked
        {"..\\dupont", "12/03/2002 10:15:30", std::nullopt},  // a separator in the user's name
        // Only the picked characters are checked otherwise: the user's folder bears the name.
        {"dup*ont", "12/03/2002 10:15:30", "dup*ont_synt_020312_101530.csv"},
        {"dup\tont", "12/03/2002 10:15:30", "dup\tont_synt_020312_101530.csv"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sessionFileName(c.user, c.line), c.name) << c.user << " " << c.line;
}

TEST(SynthesizeSessions, SessionLineNotInTheExpectedFormEndsTheRun) {
    Synthesis s(fixture("09-synthesis", "dupont_event.csv"));
    s.run({kS10, "17/03/2002", kS14}, false);

    ASSERT_EQ(s.dialogs.messages.size(), 1u);
    EXPECT_EQ(s.dialogs.messages[0].text,
              std::string("Erreur détectée lors de la synthèse de la session "_cp) +
                  "session du 17/03/2002");
    EXPECT_EQ(s.dialogs.messages[0].icon, Icon::None);
    EXPECT_EQ(s.dialogs.messages[0].title, "");
    EXPECT_TRUE(s.dir.exists("dupont_synt_020317_100000.csv"));
    EXPECT_FALSE(s.dir.exists("dupont_synt_020317_140000.csv"));
    EXPECT_FALSE(s.dir.exists("bilan.csv"));
    EXPECT_TRUE(s.panel.blocks.empty());
    EXPECT_EQ(s.progress.events.back(), "close");
}

TEST(SynthesizeSessions, MissingEventTableEndsTheRun) {
    Synthesis s("");
    ASSERT_TRUE(s.fs.removeFile(s.path("dupont_event.csv")).ok());
    s.run(kChosen, false);

    ASSERT_EQ(s.dialogs.messages.size(), 1u);
    EXPECT_EQ(s.dialogs.messages[0].text,
              std::string("Erreur détectée lors de la synthèse de la session "_cp) + "session du " +
                  kS10);
    EXPECT_FALSE(s.dir.exists("bilan.csv"));
    EXPECT_TRUE(s.panel.blocks.empty());
}

TEST(SynthesizeSessions, EventTableBreakingDownWhileReadEndsTheRunWhereReached) {
    struct Case {
        std::size_t failsAfter;
        std::string failingSession;
        bool firstSessionWritten;
    };
    const std::vector<Case> cases = {
        {2000, kS10, false},  // inside the first session's rows
        // Inside the rows of the last session of the table: the first session is read whole, the
        // next one (absent from the table) is looked for up to the break.
        {4000, kS18, true},
    };
    for (const auto& c : cases) {
        Synthesis s(fixture("09-synthesis", "dupont_event.csv"));
        s.fs.readFailsAfter = c.failsAfter;
        s.run(kChosen, false);

        ASSERT_EQ(s.dialogs.messages.size(), 1u) << c.failsAfter;
        EXPECT_EQ(s.dialogs.messages[0].text,
                  std::string("Erreur détectée lors de la synthèse de la session "_cp) +
                      "session du " + c.failingSession);
        if (c.firstSessionWritten)
            EXPECT_EQ(s.dir.read("dupont_synt_020317_100000.csv"),
                      fixture("09-synthesis", "dupont_synt_020317_100000.csv"));
        else
            EXPECT_FALSE(s.dir.exists("dupont_synt_020317_100000.csv"));
        EXPECT_FALSE(s.dir.exists("dupont_synt_020317_180000.csv")) << c.failsAfter;
        EXPECT_FALSE(s.dir.exists("bilan.csv")) << c.failsAfter;
        EXPECT_TRUE(s.panel.blocks.empty()) << c.failsAfter;
    }
}

TEST(SynthesizeSessions, GroupedFileOpenElsewhere) {
    Synthesis s(fixture("09-synthesis", "dupont_event.csv"));
    s.fs.failPathContaining = "bilan.csv";
    s.fs.failOnlyChanges = true;
    s.run(kChosen, false);

    ASSERT_EQ(s.dialogs.messages.size(), 1u);
    EXPECT_EQ(s.dialogs.messages[0].icon, Icon::Information);
    EXPECT_EQ(s.dialogs.messages[0].title, "Analyse des traces");
    EXPECT_EQ(s.dialogs.messages[0].text,
              std::string("Erreur dans la création du fichier "_cp) + s.path("bilan.csv") +
                  std::string("\r\n\r\nCause probable : ce fichier est ouvert par une autre "
                              "application.\r\nCause : l'accès à ce fichier ou à son dossier "
                              "est refusé."_cp));
    for (const auto& name : kPerSessionFiles)
        EXPECT_EQ(s.dir.read(name), fixture("09-synthesis", name)) << name;
    EXPECT_TRUE(s.writeFailed);
    EXPECT_TRUE(s.panel.blocks.empty());
}

TEST(SynthesizeSessions, FailedSessionFileKeepsItsRowsInTheGroupedFile) {
    Synthesis s(fixture("09-synthesis", "dupont_event.csv"));
    s.fs.failPathContaining = "dupont_synt_020317_100000.csv";
    s.fs.failOnlyChanges = true;
    s.fs.error = FsError::PathNotFound;
    s.run(kChosen, false);

    ASSERT_EQ(s.dialogs.messages.size(), 1u);
    EXPECT_EQ(s.dialogs.messages[0].icon, Icon::Error);
    EXPECT_EQ(s.dialogs.messages[0].title, "");
    EXPECT_EQ(s.dialogs.messages[0].text,
              std::string("Erreur détectée lors de la création du fichier "_cp) +
                  "dupont_synt_020317_100000.csv");
    EXPECT_FALSE(s.dir.exists("dupont_synt_020317_100000.csv"));
    EXPECT_EQ(s.dir.read("dupont_synt_020317_140000.csv"),
              fixture("09-synthesis", "dupont_synt_020317_140000.csv"));
    EXPECT_EQ(s.dir.read("bilan.csv"), fixture("09-synthesis", "bilan.csv"));
    EXPECT_TRUE(s.writeFailed);
    EXPECT_TRUE(s.panel.blocks.empty());
}

TEST(SynthesizeSessions, GroupedFileWriteFailureHasNoIconAndLeavesTheEarlierFileWhole) {
    struct Case {
        FsError error;
        std::string cause;  // the line the message gains
    };
    const std::vector<Case> cases = {
        {FsError::DiskFull, "\r\nCause : le disque est plein."},
        {FsError::AccessDenied,
         std::string("\r\nCause : l'accès à ce fichier ou à son dossier est refusé."_cp)},
    };
    for (const auto& c : cases) {
        Synthesis s(fixture("09-synthesis", "dupont_event.csv"));
        s.dir.write("bilan.csv", "synthèse d'une analyse précédente");
        s.fs.failAt = 3;  // creating the grouped file, its header, then its body fails
        s.fs.error = c.error;
        s.run(kChosen, true);
        ASSERT_EQ(s.dialogs.messages.size(), 1u);
        EXPECT_EQ(s.dialogs.messages[0].icon, Icon::None);
        EXPECT_EQ(s.dialogs.messages[0].title, "");
        EXPECT_EQ(s.dialogs.messages[0].text,
                  std::string("Erreur détectée lors de la création du fichier "_cp) +
                      s.path("bilan.csv") + c.cause);
        EXPECT_EQ(s.dir.read("bilan.csv"), "synthèse d'une analyse précédente");
        EXPECT_FALSE(s.dir.holdsTemporaryFile(""));
        EXPECT_TRUE(s.writeFailed);
        EXPECT_TRUE(s.panel.blocks.empty());
    }
}

TEST(SynthesizeSessions, ErrorRaisedEarlierInTheRunSuppressesTheBlock) {
    Synthesis s(fixture("09-synthesis", "dupont_event.csv"));
    s.tableFailed = true;
    s.run(kChosen, true);
    EXPECT_EQ(s.dir.read("bilan.csv"), fixture("09-synthesis", "dupont_synt.csv"));
    EXPECT_TRUE(s.panel.blocks.empty());
}

// The event table of the example with one of its lines replaced.
std::string editedTable(const std::string& from, const std::string& to) {
    std::string table = fixture("09-synthesis", "dupont_event.csv");
    auto at = table.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) table.replace(at, from.size(), to);
    return table;
}

TEST(SynthesizeSessions, UnreadableDisplayTimeLeavesTheEarlierFilesAndReports) {
    Synthesis s(editedTable(R"("00:00:15","","Appel")", R"("15 s","","Appel")"));
    s.dir.write("dupont_synt_020317_100000.csv", "synthèse précédente");
    s.run({kS10}, false);

    ASSERT_EQ(s.dialogs.messages.size(), 2u);  // the session's file, then the grouped file
    EXPECT_EQ(s.dialogs.messages[0].text,
              std::string("Erreur détectée lors de la création du fichier "_cp) +
                  "dupont_synt_020317_100000.csv");
    // Never a file cut after its header: the earlier one stays whole, and no grouped file at all.
    EXPECT_EQ(s.dir.read("dupont_synt_020317_100000.csv"), "synthèse précédente");
    EXPECT_FALSE(s.dir.exists("bilan.csv"));
    EXPECT_FALSE(s.dir.holdsTemporaryFile(""));
    EXPECT_TRUE(s.panel.blocks.empty());
}

TEST(SynthesizeSessions, RowCutShortAtTheEndEndsTheRunWhenReached) {
    std::string table = fixture("09-synthesis", "dupont_event.csv");
    table += R"("31","17/03/2002")"
             "\r\n";
    {
        // The first session stops at the next session's header row, before the cut row.
        Synthesis s(table);
        s.run({kS10}, false);
        EXPECT_TRUE(s.dialogs.messages.empty());
        EXPECT_EQ(s.dir.read("dupont_synt_020317_100000.csv"),
                  fixture("09-synthesis", "dupont_synt_020317_100000.csv"));
        EXPECT_EQ(s.panel.blocks.size(), 1u);
    }
    {
        Synthesis s(table);
        s.run(kChosen, false);
        ASSERT_EQ(s.dialogs.messages.size(), 1u);
        EXPECT_EQ(s.dialogs.messages[0].text,
                  std::string("Erreur détectée lors de la synthèse de la session "_cp) +
                      "session du " + kS18);
        EXPECT_FALSE(s.dir.exists("bilan.csv"));
        EXPECT_TRUE(s.panel.blocks.empty());
    }
}

TEST(SynthesizeSessions, ExtraFieldShiftsTheRowsAndEndsTheRun) {
    Synthesis s(
        editedTable(R"x("Page A (matin)","Site")x", R"x("Page A (matin)","extra","Site")x"));
    s.run(kChosen, false);
    ASSERT_EQ(s.dialogs.messages.size(), 1u);
    EXPECT_EQ(s.dialogs.messages[0].text,
              std::string("Erreur détectée lors de la synthèse de la session "_cp) + "session du " +
                  kS10);
    EXPECT_TRUE(s.panel.blocks.empty());
}

TEST(SynthesizeSessions, MissingTitleLineLosesTheFirstSessionOnly) {
    std::string table = fixture("09-synthesis", "dupont_event.csv");
    std::size_t title = table.find("\r\n", table.find("dupont")) + 2;
    table.erase(title, table.find("\r\n", title) + 2 - title);
    Synthesis s(table);
    s.run(kChosen, false);

    EXPECT_TRUE(s.dialogs.messages.empty());
    // The first session's header row was taken for the title line: it reads as an empty session.
    std::string empty = fixture("09-synthesis", "dupont_synt_020317_180000.csv");
    empty.replace(empty.find(kS18), kS18.size(), kS10);
    EXPECT_EQ(s.dir.read("dupont_synt_020317_100000.csv"), empty);
    EXPECT_EQ(s.dir.read("dupont_synt_020317_140000.csv"),
              fixture("09-synthesis", "dupont_synt_020317_140000.csv"));
    EXPECT_EQ(s.panel.blocks.size(), 1u);
}

TEST(SynthesizeSessions, SessionChosenTwice) {
    Synthesis s(fixture("09-synthesis", "dupont_event.csv"));
    s.run({kS10, kS10}, false);

    EXPECT_TRUE(s.dialogs.messages.empty());
    EXPECT_EQ(s.dir.read("dupont_synt_020317_100000.csv"),
              fixture("09-synthesis", "dupont_synt_020317_100000.csv"));
    std::string grouped = s.dir.read("bilan.csv");
    EXPECT_NE(grouped.find(crlf({R"(" 17/03/2002 10:00:00")", R"(" 17/03/2002 10:00:00")"})),
              std::string::npos);
    EXPECT_NE(grouped.find(R"("navigations",4,"00:08:00")"), std::string::npos);
    ASSERT_EQ(s.panel.blocks.size(), 1u);
    EXPECT_NE(s.panel.blocks[0].find(crlf({"dupont_synt_020317_100000.csv   session du " + kS10,
                                           "dupont_synt_020317_100000.csv   session du " + kS10})),
              std::string::npos);
}

}  // namespace
}  // namespace tovik
