// The window's import command without a toolkit: the dialog's answer, the question before a
// user is replaced, and the new user in the list.
#include "presenter/import_command.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "import/browser_schemas.h"
#include "import/import_history.h"
#include "io/local_file_system.h"
#include "presenter/main_presenter.h"
#include "presenter/recording_view.h"
#include "support/fixtures.h"
#include "support/recording_dialogs.h"
#include "text/cp1252.h"

namespace tovik::testing {
namespace {

// Stands in for the toolkit's import dialog: it records what it was offered and asked, and gives
// back the answer and reply the test set.
class ScriptedDialog final : public ImportDialog {
public:
    std::optional<ImportRequest> ask(const std::vector<BrowserProfile>& profiles) override {
        // Kept so a test can check which browser profiles discovery offered.
        found = profiles;
        return answer;
    }
    bool confirm(std::string_view text, std::string_view) override {
        questions.emplace_back(text);
        // Every confirmation text is logged; the reply is whatever replace holds, false unless a
        // test sets it.
        return replace;
    }
    // An empty optional plays a cancelled dialog.
    std::optional<ImportRequest> answer;
    bool replace = false;
    std::vector<BrowserProfile> found;
    std::vector<std::string> questions;
};

class ImportCommandTest : public ::testing::Test {
protected:
    // Builds a home folder with one Chromium profile whose History database holds a single visit,
    // and points the users folder into the temporary tree.
    ImportCommandTest() {
        temp.makeFolder("users");
        temp.makeFolder("home/.config/chromium/Profile 2");
        program.config.savePathUsers = temp.path() + "/users";
        sqlite3* db = nullptr;
        const std::string history = temp.path() + "/home/.config/chromium/Profile 2/History";
        EXPECT_EQ(sqlite3_open(history.c_str(), &db), SQLITE_OK);
        // The visit time is written in Chromium's own epoch by adding kChromiumEpochOffsetMicros
        // to a Unix-epoch microsecond count.
        const std::string time = std::to_string(1'773'133'200'000'000 + kChromiumEpochOffsetMicros);
        // Creates just the urls and visits tables, with one page and one visit to it.
        EXPECT_EQ(sqlite3_exec(db,
                               ("CREATE TABLE urls(id INTEGER PRIMARY KEY,url TEXT,title TEXT);"
                                "CREATE TABLE visits(id INTEGER PRIMARY KEY,url INTEGER,visit_time "
                                "INTEGER,from_visit INTEGER,transition INTEGER);"
                                "INSERT INTO urls VALUES(1,'https://a.example/','A');"
                                "INSERT INTO visits VALUES(1,1," +
                                time + ",0,805306369);")
                                   .c_str(),
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
        // By default the dialog picks Profile 2 and names the new user ana.
        dialog.answer = ImportRequest{};
        dialog.answer->profile = temp.path() + "/home/.config/chromium/Profile 2";
        dialog.answer->user = "ana";
        // The recording view reaches back to the presenter and runs worker jobs with this Env.
        view.presenter = &presenter;
        view.workerEnv = &env;
    }

    TempDir temp;
    LocalFileSystem fs;
    RecordingDialogs dialogs;
    FixedClock clock;
    RecordingProgress progress;
    Env env{dialogs, fs, clock, progress};
    Program program{env};
    RecordingView view;
    MainPresenter presenter{program, view};
    ScriptedDialog dialog;
};

TEST_F(ImportCommandTest, TheProfileFoundIsOfferedAndTheUserListed) {
    // Discovery starts from the temporary home, so the single profile under .config/chromium is
    // the only one offered.
    const auto report = runImportCommand(program, dialog, {temp.path() + "/home", "", ""});
    ASSERT_TRUE(report);
    ASSERT_EQ(dialog.found.size(), 1u);
    EXPECT_EQ(dialog.found[0].label, "Chromium (Profile 2)");
    EXPECT_NE(report->find("Visites lues : 1"), std::string::npos);
    EXPECT_TRUE(temp.exists("users/ana/ana.csv"));
    EXPECT_TRUE(dialog.questions.empty());
}

TEST_F(ImportCommandTest, AnExistingUserIsReplacedOnlyAfterYes) {
    temp.write("users/Users.txt", "ana\r\n");
    temp.write("users/ana/ana.csv", "version 4.3\r\nana\r\n");
    // With replace false, the run stops at the question and the existing trace stays byte for
    // byte.
    EXPECT_FALSE(runImportCommand(program, dialog, {}));
    ASSERT_EQ(dialog.questions.size(), 1u);
    EXPECT_EQ(temp.read("users/ana/ana.csv"), "version 4.3\r\nana\r\n");
    dialog.replace = true;
    // The same import through the presenter runs as a worker job and ends with a box titled
    // kImportTitle.
    presenter.importHistory(dialog);
    EXPECT_NE(temp.read("users/ana/ana.csv"), "version 4.3\r\nana\r\n");
    // The import ran as a job of the worker: the list was read again before its box.
    EXPECT_EQ(view.jobsStarted, 1);
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.messages.back().title, std::string(kImportTitle));
    EXPECT_EQ(view.users, std::vector<std::string>{"ana"});
    EXPECT_FALSE(presenter.running());
}

// A hand-made folder may hold the later users of an earlier import (ana_2…) without ana: the
// question names them, so the window never shows the command line's refusal.
TEST_F(ImportCommandTest, TheLaterUsersOfAnEarlierImportAreNamedInTheQuestion) {
    temp.write("users/Users.txt", "ana_2\r\nana_02\r\nana_1\r\nana_x\r\nanab_3\r\n");
    temp.write("users/ana_3/ana_3.csv", "version 4.3\r\nana_3\r\n");
    // Only ana_2 and ana_3 count. ana_3 counts though only its folder exists, and ana_02, ana_1,
    // ana_x and anab_3 are left out.
    EXPECT_EQ(importUsersOfName(env, program.config.savePathUsers, "ana"),
              (std::vector<std::string>{"ana_2", "ana_3"}));
    EXPECT_FALSE(runImportCommand(program, dialog, {}));
    ASSERT_EQ(dialog.questions.size(), 1u);
    EXPECT_EQ(dialog.questions[0],
              "Les utilisateurs ana_2, ana_3 existent déjà.\r\nLes remplacer par l'historique "
              "importé ?"_cp);
    // After the refusal no ana folder is created.
    EXPECT_FALSE(temp.exists("users/ana"));
    dialog.replace = true;
    ASSERT_TRUE(runImportCommand(program, dialog, {}));
    EXPECT_TRUE(temp.exists("users/ana/ana.csv"));
    // The command run directly shows no box of its own.
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ImportCommandTest, ACancelledDialogWritesNothing) {
    // A cancelled dialog leaves the users folder empty and shows no box.
    dialog.answer.reset();
    presenter.importHistory(dialog);
    EXPECT_EQ(temp.names("users"), std::vector<std::string>{});
    EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
}  // namespace tovik::testing
