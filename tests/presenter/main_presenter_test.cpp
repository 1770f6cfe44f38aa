// The main window's decisions without any toolkit: the users list and its clicks, the chosen
// sessions, what can be used when, the report area, the folder change, the analysis run and its
// boxes, closing during a run, help and About.
#include "presenter/main_presenter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "io/local_file_system.h"
#include "presenter/analysis_job.h"
#include "presenter/recording_view.h"
#include "support/faulty_file_system.h"
#include "support/fixtures.h"
#include "support/recording_dialogs.h"
#include "text/cp1252.h"
#include "text/paths.h"

namespace tovik::testing {
namespace {

// The information text that both synthesis commands show when no user or no session is chosen.
const std::string kIncompleteChoice{
    "Action impossible car ...\r\naucun utilisateur n'est sélectionné et/ou\r\naucune séance "
    "n'est sélectionnée."_cp};

// Sets up a program folder with an empty help folder and a users folder. FaultyFileSystem lets a
// test fail any path containing a text, or run a hook before each access.
class PresenterTest : public ::testing::Test {
protected:
    PresenterTest() {
        temp.makeFolder("program/aide");
        temp.makeFolder("users");
        program.config.programDir = temp.path() + "/program";
        program.config.savePathUsers = temp.path() + "/users";
        view.presenter = &presenter;
        view.workerEnv = &env;
    }

    // A user folder with a trace of the given session-opening times (12/03/2002).
    void addUser(const std::string& name, const std::vector<std::string>& sessionTimes) {
        // Each time gives one opening and one closing line, so the trace lists one session per
        // time, duplicates included.
        std::vector<std::string> lines{"version 4.3", name};
        for (const auto& time : sessionTimes) {
            lines.push_back("\"12/03/2002\",\"" + time + "\",1,\"OSess\",0,\"\"");
            lines.push_back("\"12/03/2002\",\"" + time + "\",2,\"FSess\",0,\"\"");
        }
        temp.write("users/" + name + "/" + name + ".csv", crlf(lines));
    }

    // The example user martin (two sessions, 04/11/2026 09:00:00 and 05/11/2026 14:30:00),
    // chosen in the list.
    void chooseExampleUser() {
        // Copies the example user's whole folder, writes a one-name list, then reads it and clicks
        // that user.
        std::filesystem::copy(std::string(TOVIK_SOURCE_DIR) + "/examples/Users/martin",
                              temp.path() + "/users/martin",
                              std::filesystem::copy_options::recursive);
        temp.write("users/Users.txt", crlf({"martin"}));
        presenter.init();
        view.clickUser(0);
    }

    std::string atFolder() const { return temp.path() + "/users/martin/at"; }

    TempDir temp;
    RecordingDialogs dialogs;
    FaultyFileSystem fs;
    FixedClock clock;
    RecordingProgress progress;
    Env env{dialogs, fs, clock, progress};
    Program program{env};
    RecordingView view;
    MainPresenter presenter{program, view};
};

TEST_F(PresenterTest, UsersAreShownSortedWithNoneSelected) {
    struct Case {
        std::vector<std::string> inFile, shown;
    };
    const std::vector<Case> cases{
        {{"martin", "Dupont", std::string("élise"_cp), "alice", "emile"},
         {"alice", "Dupont", std::string("élise"_cp), "emile", "martin"}},
        // Case never counts: names equal but for case keep the order of Users.txt.
        {{"dupont", "DUPONT", "Dupont"}, {"dupont", "DUPONT", "Dupont"}},
        {{"Dupont", "dupont"}, {"Dupont", "dupont"}},
        // Accents count only between names otherwise equal, the plain letter first.
        {{std::string("Élise"_cp), std::string("élise"_cp), "elise", "Elisa"},
         {"Elisa", "elise", std::string("Élise"_cp), std::string("élise"_cp)}},
        {{"oeuvre", std::string("œuf"_cp), "odile"}, {"odile", std::string("œuf"_cp), "oeuvre"}},
        // Blanks and punctuation before digits, digits before letters.
        {{"b", "ab", "a-b", "a b", "2a", "10a"}, {"10a", "2a", "a b", "a-b", "ab", "b"}},
        {{}, {}},
    };
    // Each case rewrites Users.txt and calls init again, which must reread the list and drop any
    // selection.
    for (const Case& c : cases) {
        temp.write("users/Users.txt", crlf(c.inFile));
        presenter.init();
        EXPECT_EQ(view.users, c.shown);
        EXPECT_FALSE(view.userRow);
        EXPECT_TRUE(view.sessions.empty());
        EXPECT_FALSE(view.timelineEnabled);
        EXPECT_EQ(presenter.chosenUser(), "");
    }
    EXPECT_TRUE(dialogs.messages.empty());
    // The folder box shows the users folder through shownPaths.
    EXPECT_EQ(view.folder, shownPaths(program.config.savePathUsers));
}

TEST_F(PresenterTest, AnUnreadableUsersListIsReportedOnceAndLeavesTheListsEmpty) {
    temp.write("users/Users.txt", crlf({"dupont"}));
    fs.failPathContaining = "Users.txt";
    presenter.init();
    // The second init, with the list still unreadable, adds no second box.
    presenter.init();
    EXPECT_EQ(dialogs.messages.size(), 1U);
    EXPECT_TRUE(view.users.empty());
}

TEST_F(PresenterTest, ClickingAUserMakesItCurrentAndListsItsSessionsInTraceOrder) {
    temp.write("users/Users.txt", crlf({"martin", "dupont"}));
    addUser("dupont", {"10:15:30", "09:00:00", "10:15:30"});
    addUser("martin", {"14:00:00"});
    presenter.init();
    ASSERT_EQ(view.users, (std::vector<std::string>{"dupont", "martin"}));

    view.clickUser(0);
    EXPECT_EQ(presenter.chosenUser(), "dupont");
    EXPECT_EQ(program.currentUser.name(), "dupont");
    // The user's path is joined with a backslash whatever the host.
    EXPECT_EQ(program.currentUser.savePath(), program.config.savePathUsers + "\\dupont");
    // Sessions keep the trace's order and its duplicate, not a sorted order.
    EXPECT_EQ(view.sessions, (std::vector<std::string>{"12/03/2002 10:15:30", "12/03/2002 09:00:00",
                                                       "12/03/2002 10:15:30"}));

    view.clickUser(1);
    EXPECT_EQ(view.sessions, std::vector<std::string>{"12/03/2002 14:00:00"});
    EXPECT_EQ(program.currentUser.name(), "martin");
    EXPECT_TRUE(dialogs.messages.empty());
}

// A click on the chosen user reads the trace again: sessions recorded since show, none selected.
TEST_F(PresenterTest, ClickingTheChosenUserAgainReadsItsSessionsAgain) {
    temp.write("users/Users.txt", crlf({"dupont"}));
    addUser("dupont", {"10:15:30"});
    presenter.init();
    view.clickUser(0);
    view.selectSessions({0});
    // Rewriting the trace with a second session and clicking again must show it and drop the
    // earlier selection.
    addUser("dupont", {"10:15:30", "16:45:00"});
    view.clickUser(0);
    EXPECT_EQ(view.sessions,
              (std::vector<std::string>{"12/03/2002 10:15:30", "12/03/2002 16:45:00"}));
    EXPECT_TRUE(presenter.chosenSessions().empty());
    EXPECT_FALSE(view.timelineEnabled);
}

TEST_F(PresenterTest, ADoubleClickWithoutSelectionEmptiesTheSessionsSilently) {
    temp.write("users/Users.txt", crlf({"dupont"}));
    addUser("dupont", {"10:15:30"});
    presenter.init();
    view.clickUser(0);
    ASSERT_EQ(view.sessions.size(), 1U);
    // A reset userRow plays a double-click on no row. The current user is then cleared as well as
    // the sessions.
    view.userRow.reset();
    presenter.userDoubleClicked();
    EXPECT_TRUE(view.sessions.empty());
    EXPECT_EQ(program.currentUser.name(), "");
    EXPECT_TRUE(dialogs.messages.empty());

    // A double-click on a user does what a click does.
    view.userRow = 0;
    presenter.userDoubleClicked();
    EXPECT_EQ(view.sessions.size(), 1U);
    EXPECT_EQ(program.currentUser.name(), "dupont");
}

TEST_F(PresenterTest, AUserWithoutFolderGivesTheProblemBoxAndNoSessions) {
    temp.write("users/Users.txt", crlf({"absent", "dupont"}));
    addUser("dupont", {"10:15:30"});
    presenter.init();
    view.clickUser(1);
    ASSERT_EQ(view.sessions.size(), 1U);
    // The user without a folder also clears the sessions shown for the previous user.
    view.clickUser(0);
    EXPECT_TRUE(view.sessions.empty());
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(dialogs.messages[0].icon, Icon::Warning);
    EXPECT_EQ(dialogs.messages[0].title, std::string("Problème rencontré"_cp));
}

TEST_F(PresenterTest, ChosenSessionsFollowTheListOrderWhateverTheOrderOfSelection) {
    temp.write("users/Users.txt", crlf({"dupont"}));
    addUser("dupont", {"10:15:30", "11:00:00", "12:30:05"});
    presenter.init();
    view.clickUser(0);
    EXPECT_TRUE(presenter.chosenSessions().empty());
    // The selection is given as 2 then 0, but the chosen sessions come back in list order.
    view.selectSessions({2, 0});
    EXPECT_EQ(presenter.chosenSessions(),
              (std::vector<std::string>{"12/03/2002 10:15:30", "12/03/2002 12:30:05"}));
}

// "Chronologie de la session" needs one user and exactly one session.
TEST_F(PresenterTest, TheTimelineItemNeedsOneUserAndExactlyOneSession) {
    temp.write("users/Users.txt", crlf({"dupont"}));
    addUser("dupont", {"10:15:30", "11:00:00"});
    presenter.init();
    struct Case {
        bool user;
        std::vector<std::size_t> sessions;
        bool enabled;
    };
    const std::vector<Case> cases{
        {false, {}, false}, {true, {}, false},     {true, {0}, true},
        {true, {1}, true},  {true, {0, 1}, false},
    };
    for (const Case& c : cases) {
        // Clicking the user first drops the last case's selection. For the no-user case the row is
        // then reset and the change reported by hand.
        view.clickUser(0);
        view.selectSessions(c.sessions);
        if (!c.user) {
            view.userRow.reset();
            presenter.sessionSelectionChanged();
        }
        EXPECT_EQ(view.timelineEnabled, c.enabled) << c.user << " " << c.sessions.size();
    }
}

TEST_F(PresenterTest, TheTimelineOfTheChosenSessionOpensWithItsImageName) {
    chooseExampleUser();
    view.selectSessions({0});
    // Its rows are found on the worker, as a run's are; the window waits meanwhile.
    view.holdWork = true;
    presenter.sessionTimeline();
    EXPECT_EQ(view.jobsStarted, 1);
    EXPECT_FALSE(view.menusEnabled);
    EXPECT_FALSE(presenter.mayClose());
    EXPECT_TRUE(view.timelines.empty());
    view.finishWork();
    ASSERT_EQ(view.timelines.size(), 1U);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(view.timelines[0].sessionLine, "04/11/2026 09:00:00");
    // The image name carries the session's opening time: 04/11/2026 09:00:00 gives 261104_090000.
    // The path is joined with backslashes.
    EXPECT_EQ(view.timelineImages[0],
              temp.path() + "/users\\martin\\at\\martin_chrono_261104_090000.svg");
    EXPECT_TRUE(view.menusEnabled);
    EXPECT_TRUE(view.listsEnabled);
    EXPECT_TRUE(presenter.mayClose());

    // With two sessions chosen the timeline is refused, so no second timeline opens.
    view.selectSessions({0, 1});
    presenter.sessionTimeline();
    EXPECT_EQ(view.timelines.size(), 1U);
}

// Whatever escapes a job (here from the file system, as memory running out would) ends that job
// with a box and gives the window back; it never ends the program.
TEST_F(PresenterTest, WhatEscapesAJobEndsTheJobWithABoxNotTheProgram) {
    chooseExampleUser();
    view.selectSessions({0, 1});
    // The hook throws on any access to martin.csv, standing in for a failure the job does not
    // expect.
    fs.beforeEach = [](std::string_view path) {
        if (path.ends_with("martin.csv")) throw std::runtime_error("panne simulée");
    };
    dialogs.saveAnswers.push_back(atFolder() + "/bilan.csv");
    presenter.globalSynthesis();
    // The hook goes before the next run so that run can succeed.
    fs.beforeEach = nullptr;
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(dialogs.messages[0].icon, Icon::Error);
    EXPECT_TRUE(dialogs.messages[0].text.starts_with("Une erreur impr"));
    // The box gives the exception's own text in parentheses at its end.
    EXPECT_TRUE(dialogs.messages[0].text.ends_with("(panne simulée)"));
    EXPECT_TRUE(view.menusEnabled);
    EXPECT_TRUE(view.listsEnabled);
    EXPECT_TRUE(presenter.mayClose());
    // The lock went with the job: the next run goes through.
    dialogs.saveAnswers.push_back(atFolder() + "/bilan.csv");
    // A second run succeeds and adds no box, which shows the first failure left no lock behind.
    presenter.globalSynthesis();
    EXPECT_EQ(dialogs.messages.size(), 1U);
    EXPECT_NE(view.report.find("bilan.csv"), std::string::npos);
}

TEST_F(PresenterTest, TheReportAreaShowsAddsToAndLosesTheReport) {
    const std::string stars(40, '*');
    temp.write("users/analyses.txt", crlf({"ancienne analyse", "D:\\Cours\\dupont"}));
    presenter.init();
    // An existing analyses.txt shows at init, after a leading line break.
    EXPECT_EQ(view.report, shownPaths("\r\nancienne analyse\r\nD:\\Cours\\dupont"));

    const std::string block = "Analyse de dupont\r\nC:\\at\\dupont_synt.csv\r\n";
    // A block is posted with a line of 40 stars after it. The file gets that entry plus one more
    // line break.
    presenter.postReportBlock(block);
    const std::string entry = block + stars + "\r\n";
    EXPECT_EQ(view.report,
              shownPaths("\r\nancienne analyse\r\nD:\\Cours\\dupont") + shownPaths(entry));
    EXPECT_EQ(temp.read("users/analyses.txt"),
              crlf({"ancienne analyse", "D:\\Cours\\dupont"}) + entry + "\r\n");

    presenter.deleteAnalysesReport();
    EXPECT_EQ(view.report, "");
    EXPECT_FALSE(temp.exists("users/analyses.txt"));
    // Deleting again, with no file left, shows no box.
    presenter.deleteAnalysesReport();
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(PresenterTest, TheFolderBoxCannotBeEdited) {
    presenter.init();
    // Typing in the folder box is undone: it shows the saved folder again.
    view.folder = "E:\\autre";
    presenter.folderTextChanged();
    EXPECT_EQ(view.folder, shownPaths(program.config.savePathUsers));
}

TEST_F(PresenterTest, AFolderChangeShowsTheNewFolderItsUsersAndItsReport) {
    // The ini file names the users folder in absolute mode, so changeFolderAndSave has a
    // REPERTOIRE entry to rewrite.
    temp.write("program/tovik.ini", crlf({"[SAVE_PATH_USERS]", "MODE=ABSOLUTE",
                                          "REPERTOIRE=" + program.config.savePathUsers}));
    temp.write("users/Users.txt", crlf({"dupont"}));
    temp.write("classe2/Users.txt", crlf({"martin", "alice"}));
    temp.write("classe2/analyses.txt", crlf({"rapport de la classe 2"}));
    addUser("dupont", {"10:15:30"});
    presenter.init();
    view.clickUser(0);
    ASSERT_EQ(view.sessions.size(), 1U);

    // As a folder dialog answers: the host's own separators.
    const std::string chosen = temp.hostPath("classe2");
    dialogs.folderAnswers.push_back(chosen);
    presenter.changeFolderAndSave();
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(program.config.savePathUsers, chosen);
    EXPECT_EQ(view.folder, shownPaths(chosen));
    EXPECT_EQ(view.users, (std::vector<std::string>{"alice", "martin"}));
    EXPECT_FALSE(view.userRow);
    EXPECT_TRUE(view.sessions.empty());
    // The new folder's own analyses.txt replaces the report shown.
    EXPECT_EQ(view.report, "\r\nrapport de la classe 2");
    EXPECT_NE(temp.read("program/tovik.ini").find("REPERTOIRE=" + chosen), std::string::npos);
}

TEST_F(PresenterTest, AFolderChangeCancelledOrRefusedChangesNothing) {
    temp.write("users/Users.txt", crlf({"dupont"}));
    const std::string before = program.config.savePathUsers;
    presenter.init();

    // No folder answer is queued, so the chooser acts as cancelled.
    presenter.changeFolderWithoutSave();  // the chooser is cancelled
    EXPECT_TRUE(dialogs.messages.empty());

    temp.makeFolder("lecture_seule");
    // Every access under lecture_seule fails, so the chosen folder is refused with a box and the
    // old folder, list and view stay.
    fs.failPathContaining = "lecture_seule";
    dialogs.folderAnswers.push_back(temp.path() + "/lecture_seule");
    presenter.changeFolderWithoutSave();
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(dialogs.messages[0].title, std::string("Sélection d'un dossier"_cp));
    EXPECT_EQ(program.config.savePathUsers, before);
    EXPECT_EQ(view.folder, shownPaths(before));
    EXPECT_EQ(view.users, std::vector<std::string>{"dupont"});
}

TEST_F(PresenterTest, WithoutUserOrSessionNoRunStarts) {
    temp.write("users/Users.txt", crlf({"dupont"}));
    addUser("dupont", {"10:15:30"});
    presenter.init();
    struct Case {
        bool user;
        bool perSession;
    };
    // The three cases are no user for each synthesis, and a user but no session for the global
    // one.
    for (const Case& c : std::vector<Case>{{false, false}, {false, true}, {true, false}}) {
        dialogs.messages.clear();
        if (c.user) view.clickUser(0);
        c.perSession ? presenter.perSessionSynthesis() : presenter.globalSynthesis();
        ASSERT_EQ(dialogs.messages.size(), 1U);
        EXPECT_EQ(dialogs.messages[0].icon, Icon::Information);
        EXPECT_EQ(dialogs.messages[0].title, "Analyse des traces");
        EXPECT_EQ(dialogs.messages[0].text, kIncompleteChoice);
    }
    // A refused run starts no job, shows no progress and asks for no save file.
    EXPECT_EQ(view.jobsStarted, 0);
    EXPECT_TRUE(view.menusEnabled);
    EXPECT_TRUE(progress.events.empty());
    EXPECT_TRUE(dialogs.saveRequests.empty());
}

// While the run goes on the menus and the lists are off, no second run starts and the window
// stays; afterwards the files are there, the report shows and everything is back.
TEST_F(PresenterTest, ARunDisablesTheWindowRefusesClosingAndPostsItsReport) {
    chooseExampleUser();
    view.selectSessions({0, 1});
    dialogs.saveAnswers.push_back(atFolder() + "/bilan.csv");
    view.holdWork = true;
    presenter.perSessionSynthesis();

    ASSERT_EQ(view.jobsStarted, 1);
    EXPECT_FALSE(view.menusEnabled);
    EXPECT_FALSE(view.listsEnabled);
    EXPECT_TRUE(presenter.running());
    EXPECT_FALSE(presenter.mayClose());
    // During the run a second synthesis, a timeline and quit are all ignored: no job, timeline or
    // close request follows.
    presenter.globalSynthesis();
    presenter.sessionTimeline();
    presenter.quit();
    EXPECT_EQ(view.jobsStarted, 1);
    EXPECT_TRUE(view.timelines.empty());
    EXPECT_TRUE(view.requests.empty());
    const auto* job = dynamic_cast<const AnalysisJob*>(view.pending.get());
    ASSERT_NE(job, nullptr);
    // The per-session synthesis is queued as an AnalysisJob that is not grouped only.
    EXPECT_FALSE(job->groupedOnly());

    view.finishWork();
    // One synthesis file per session, named by that session's opening time, comes with the summary
    // and the event file.
    for (const char* name : {"bilan.csv", "martin_event.csv", "martin_synt_261104_090000.csv",
                             "martin_synt_261105_143000.csv"})
        EXPECT_TRUE(temp.exists(std::string("users/martin/at/") + name)) << name;
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(view.menusEnabled);
    EXPECT_TRUE(view.listsEnabled);
    EXPECT_TRUE(presenter.mayClose());
    EXPECT_EQ(progress.events.back(), "close");
    EXPECT_NE(view.report.find("martin - Analyse de 2 session(s) :"), std::string::npos);
    EXPECT_NE(view.report.find(shownPaths("martin_synt_261105_143000.csv")), std::string::npos);
    // The report shown must be the start of analyses.txt as shownPaths renders it.
    EXPECT_EQ(view.report,
              shownPaths(temp.read("users/analyses.txt")).substr(0, view.report.size()));
    EXPECT_EQ(program.currentUser.name(), "martin");

    presenter.quit();
    // Once the run is over, quit goes through and asks the view to close.
    EXPECT_EQ(view.requests, std::vector<std::string>{"close window"});
}

// The boxes of a run that stops: the save dialog cancelled, the output folder a link.
TEST_F(PresenterTest, ARunThatStopsShowsItsBoxAndPostsNoReport) {
    struct Case {
        const char* what;
        bool linkedAtFolder;
        Icon icon;
        std::string textStart;
    };
    std::vector<Case> cases{
        {"save cancelled", false, Icon::Information, "Abandon de l'analyse pour : martin"},
    };
#ifndef _WIN32
    // Planting the link takes a privilege on Windows; its checks there have tests of their own
    // (WindowsFolder).
    cases.push_back({"linked output folder", true, Icon::Error, "Le dossier "});
#endif
    chooseExampleUser();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.messages.clear();
        if (c.linkedAtFolder) {
            temp.makeFolder("ailleurs");
            // Replaces the output folder by a link to another folder, which the run must refuse.
            std::filesystem::remove_all(atFolder());
            std::filesystem::create_directory_symlink(temp.path() + "/ailleurs", atFolder());
        }
        view.selectSessions({0});
        presenter.globalSynthesis();
        ASSERT_EQ(dialogs.messages.size(), 1U);
        EXPECT_EQ(dialogs.messages[0].icon, c.icon);
        EXPECT_EQ(dialogs.messages[0].text.rfind(c.textStart, 0), 0U) << dialogs.messages[0].text;
        EXPECT_EQ(view.report, "");
        EXPECT_FALSE(temp.exists("users/analyses.txt"));
        EXPECT_TRUE(view.menusEnabled);
        EXPECT_TRUE(presenter.mayClose());
    }
    // Over every case only one save dialog was asked for: the linked folder is refused before the
    // run asks for a file.
    EXPECT_EQ(dialogs.saveRequests.size(), 1U);
}

TEST_F(PresenterTest, TheClassRunPostsEachUserInListOrderAndNamesThoseInError) {
    std::filesystem::copy(std::string(TOVIK_SOURCE_DIR) + "/examples/Users/durand",
                          temp.path() + "/users/durand", std::filesystem::copy_options::recursive);
    temp.write("users/Users.txt", crlf({"durand", "absent", "martin"}));
    addUser("martin", {"14:00:00"});
    presenter.init();
    // The workers share the worker's file system: the host's, as in the window.
    LocalFileSystem hostFiles;
    Env worker{dialogs, hostFiles, clock, progress};
    view.workerEnv = &worker;
    const std::string overview = program.config.savePathUsers + "\\classe.csv";

    // No save answer is queued, so the first attempt is cancelled, with the dialog proposing
    // synthese_classe in the users folder.
    presenter.classSynthesis();  // cancelled
    ASSERT_EQ(dialogs.saveRequests.size(), 1U);
    EXPECT_EQ(dialogs.saveRequests[0].initialFolder, program.config.savePathUsers);
    EXPECT_EQ(dialogs.saveRequests[0].proposedName, "synthese_classe");
    EXPECT_EQ(dialogs.messages.back().text, "Abandon de la synthèse de la classe."_cp);
    EXPECT_EQ(view.jobsStarted, 0);

    dialogs.saveAnswers = {overview};
    dialogs.messages.clear();
    view.holdWork = true;
    presenter.classSynthesis();
    EXPECT_FALSE(view.menusEnabled);
    EXPECT_FALSE(presenter.mayClose());
    view.finishWork();
    EXPECT_TRUE(view.menusEnabled);
    EXPECT_TRUE(temp.exists("users/classe.csv"));
    // durand's block, then martin's: the order of Users.txt.
    const auto durand = view.report.find("durand - Analyse de 1 session(s)");
    const auto martin = view.report.find("martin - Analyse de 1 session(s)");
    EXPECT_NE(durand, std::string::npos) << view.report;
    EXPECT_LT(durand, martin);
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(dialogs.messages[0].icon, Icon::Warning);
    EXPECT_EQ(dialogs.messages[0].title, "Synthèse de la classe"_cp);
    // The warning counts the users analysed, gives the overview's path, then lists each user left
    // out with its reason.
    EXPECT_EQ(
        dialogs.messages[0].text,
        std::string("2 utilisateur(s) analysé(s) sur 3.\r\nSynthèse de la classe : "_cp) +
            shownPaths(overview) +
            std::string(
                "\r\n\r\nNon analysé(s) :\r\nabsent : Problème rencontré : vérifier que cet "
                "utilisateur a un dossier et que dans ce dossier figurent les fichiers 'traces' "
                "et 'historique'."_cp));
}

TEST_F(PresenterTest, TheExportForStatisticsGoesToTheFolderChosenAndNamesTheUsersLeftOut) {
    std::filesystem::copy(std::string(TOVIK_SOURCE_DIR) + "/examples/Users/durand",
                          temp.path() + "/users/durand", std::filesystem::copy_options::recursive);
    temp.write("users/Users.txt", crlf({"durand", "absent"}));
    presenter.init();
    LocalFileSystem hostFiles;
    Env worker{dialogs, hostFiles, clock, progress};
    view.workerEnv = &worker;

    // With no folder answer queued, the export is cancelled with a box and no job.
    presenter.statisticsExport();  // cancelled
    EXPECT_EQ(dialogs.messages.back().text, "Abandon de l'export pour les statistiques.");
    EXPECT_EQ(view.jobsStarted, 0);

    const std::string folder = temp.path() + "/stats";
    dialogs.folderAnswers.push_back(folder);
    dialogs.messages.clear();
    view.holdWork = true;
    presenter.statisticsExport();
    EXPECT_FALSE(view.menusEnabled);
    view.finishWork();
    EXPECT_TRUE(view.menusEnabled);
    for (const char* name : {"sessions.csv", "page_views.csv", "queries.csv", "clicks.csv",
                             "measures.csv", "datapackage.json"})
        EXPECT_TRUE(temp.exists(std::string("stats/") + name)) << name;
    // The export writes only to the chosen folder, so durand gets no at folder.
    EXPECT_FALSE(temp.exists("users/durand/at"));  // the users' own files stay as they are
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(dialogs.messages[0].icon, Icon::Warning);
    EXPECT_EQ(dialogs.messages[0].title, "Export pour les statistiques");
    EXPECT_EQ(
        dialogs.messages[0].text,
        std::string("1 utilisateur(s) exporté(s) sur 2.\r\nExport pour les statistiques : "_cp) +
            shownPaths(folder) +
            std::string("\r\n\r\nNon exporté(s) :\r\nabsent : Problème rencontré : "
                        "vérifier que cet utilisateur a un dossier et que dans ce dossier "
                        "figurent les fichiers 'traces' et 'historique'."_cp));
}

TEST_F(PresenterTest, HelpOpensTheHelpFileOrSaysItIsMissing) {
    // Without the help file, the box gives the help path joined with backslashes, and no help
    // request reaches the view.
    presenter.help();
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(dialogs.messages[0].title, "HTML Help Class");
    EXPECT_EQ(dialogs.messages[0].text,
              "The file " + program.config.programDir +
                  "\\aide\\tovik-at.chm does not exist.\nPlease make sure the correct path and "
                  "file name have been specified.");
    EXPECT_TRUE(view.requests.empty());

    // Once the file exists, the view is asked to open it by its host path, with no new box.
    temp.write("program/aide/tovik-at.chm", "ITSF");
    presenter.help();
    EXPECT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(view.requests,
              std::vector<std::string>{"help " + temp.hostPath("program/aide/tovik-at.chm")});
}

TEST_F(PresenterTest, AboutOpensAndClosesWhenTheMainWindowIsActiveAgain) {
    presenter.about();
    // Activating the main window again closes the About window it opened.
    presenter.windowActivated();
    EXPECT_EQ(view.requests, (std::vector<std::string>{"about", "close about"}));
}

}  // namespace
}  // namespace tovik::testing
