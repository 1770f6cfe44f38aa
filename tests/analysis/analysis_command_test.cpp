#include "run/analysis_command.h"

#include "analysis_fixture.h"
#include "text/cp1252.h"
#include "trace/analyses_report.h"

namespace tovik::testing {
namespace {

struct Selection : AnalysisSelection {
    std::string user;
    std::vector<std::string> sessions;
    std::string chosenUser() override { return user; }
    std::vector<std::string> chosenSessions() override { return sessions; }
};

class AnalysisCommand : public AnalysisTest {
protected:
    AnalysisCommand() {
        writeTrace({opening("10:00:00"), pageCall("10:00:01", 1, "http://s.fr/a.htm"),
                    pageEnd("10:00:02", 1, "http://s.fr/a.htm"), opening("11:00:00")});
        selection.user = "dupont";
        selection.sessions = {"12/03/2002 10:00:00"};
    }
    void run(bool groupedOnly = true) {
        made = runAnalysisCommand(program, selection, panel, groupedOnly);
    }

    Selection selection;
    AnalysesReportFile panel{program.env, users};
    std::optional<AnalysisRequest> made;  // the run of the last command
};

const std::string_view kImpossible =
    "Action impossible car ...\r\naucun utilisateur n'est sélectionné et/ou\r\n"
    "aucune séance n'est sélectionnée."_cp;

TEST_F(AnalysisCommand, NeedsAUserAndASession) {
    for (auto [user, sessions] :
         {std::pair<std::string, std::vector<std::string>>{"", {"x"}}, {"dupont", {}}, {"", {}}}) {
        dialogs.messages.clear();
        selection.user = user;
        selection.sessions = sessions;
        run();
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].text, kImpossible);
        EXPECT_EQ(dialogs.messages[0].icon, Icon::Information);
        EXPECT_EQ(dialogs.messages[0].title, "Analyse des traces");
    }
    EXPECT_TRUE(dialogs.saveRequests.empty());
    EXPECT_TRUE(currentFolderKept());
}

TEST_F(AnalysisCommand, AsksWhereToSaveInTheAtFolderCreatedFirst) {
    dir.makeFolder("Users/durand");
    selection.user = "durand";
    run();  // cancelled
    EXPECT_TRUE(dir.exists("Users/durand/at"));
    ASSERT_EQ(dialogs.saveRequests.size(), 1u);
    const SaveFileRequest& r = dialogs.saveRequests[0];
    EXPECT_EQ(r.initialFolder, users + "\\durand\\at");
    EXPECT_EQ(r.proposedName, "durand_synt");
    EXPECT_EQ(r.filterDescription, "Fichiers csv (*.csv)");
    EXPECT_EQ(r.filterPattern, "*.csv");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "Abandon de l'analyse pour : durand");
    EXPECT_EQ(dialogs.messages[0].icon, Icon::Information);
    EXPECT_EQ(dialogs.messages[0].title, "Analyse des traces");
    EXPECT_EQ(program.currentUser.name(), "durand");
    EXPECT_TRUE(currentFolderKept());
}

TEST_F(AnalysisCommand, StopsWhenTheAtFolderCannotBeCreated) {
    selection.user = "martin";  // no user folder
    run();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              std::string("Impossible de créer le dossier "_cp) + users + "\\martin\\at");
    EXPECT_EQ(dialogs.messages[0].icon, Icon::Warning);
    EXPECT_TRUE(dialogs.saveRequests.empty());
    EXPECT_TRUE(currentFolderKept());
}

TEST_F(AnalysisCommand, NeverAnalysesAUserNameLeadingOutOfTheUsersFolder) {
    for (const char* name : {"..", "a\\..\\..\\b", "c:", "...", "CON", "aux.csv", "dupont."}) {
        dialogs.messages.clear();
        selection.user = name;
        run();
        ASSERT_EQ(dialogs.messages.size(), 1u) << name;
        EXPECT_EQ(dialogs.messages[0].title, "Problème rencontré"_cp);
        EXPECT_EQ(dialogs.messages[0].icon, Icon::Warning);
    }
    EXPECT_TRUE(dialogs.saveRequests.empty());
    EXPECT_TRUE(currentFolderKept());
}

TEST_F(AnalysisCommand, AnOldTraceIsNotAnalysed) {
    dir.write("Users/dupont/dupont.csv", crlf({"version 4.1", "dupont", opening("10:00:00")}));
    dialogs.saveAnswers = {userFolder + "\\at\\bilan.csv"};
    run();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.starts_with("Le fichier des TRACES correspond"));
    EXPECT_FALSE(dir.exists("Users/dupont/at/dupont_event.csv"));
    EXPECT_TRUE(dialogs.busyChanges.empty());
    EXPECT_EQ(panel.posted, 0);
    EXPECT_TRUE(currentFolderKept());
}

TEST_F(AnalysisCommand, RunsIntoTheChosenFolder) {
    dir.makeFolder("ailleurs");
    const std::string chosen = dir.path() + "/ailleurs/bilan.csv";
    dialogs.saveAnswers = {chosen};
    run(false);
    EXPECT_TRUE(dialogs.messages.empty());
    ASSERT_TRUE(made);
    EXPECT_EQ(made->synthesisFile, chosen);
    EXPECT_EQ(made->eventTableFile, dir.path() + "/ailleurs\\dupont_event.csv");
    EXPECT_FALSE(made->groupedOnly);
    EXPECT_TRUE(dir.exists("ailleurs/dupont_event.csv"));
    EXPECT_TRUE(dir.exists("ailleurs/bilan.csv"));
    EXPECT_TRUE(dir.exists("ailleurs/dupont_synt_020312_100000.csv"));
    EXPECT_FALSE(temporaryFilesLeft());
    EXPECT_EQ(panel.posted, 1);
    EXPECT_EQ(dialogs.busyChanges, (std::vector<bool>{true, false}));
    EXPECT_TRUE(currentFolderKept());

    // A failure of the run: no report block.
    fs.failPathContaining = "_event.csv";
    fs.failOnlyChanges = true;
    dialogs.saveAnswers = {chosen};
    run();
    EXPECT_EQ(panel.posted, 1);
    EXPECT_FALSE(temporaryFilesLeft());
}

}  // namespace
}  // namespace tovik::testing
