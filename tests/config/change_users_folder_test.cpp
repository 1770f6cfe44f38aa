#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "config/change_users_folder.h"
#include "config/save_folder_in_config.h"
#include "config_fixture.h"
#include "text/cp1252.h"

namespace tovik::testing {
namespace {

const std::string kRefused = std::string("La sélection est impossible !\r\n\r\n"_cp);
const std::string kNetworkHint = std::string(
    "Vérifiez que vous avez les droits\r\nou que le dossier n'est pas en lecture seule."_cp);

class ChangeUsersFolderTest : public ConfigFixture {
protected:
    ChangeUsersFolderTest() {
        tmp.makeFolder("old");
        tmp.makeFolder("new");
        config.savePathUsers = oldFolder();
        writeIni(original());
    }
    // The host's own form, as a dialog gives it.
    std::string oldFolder() const { return tmp.hostPath("old"); }
    std::string newFolder() const { return tmp.hostPath("new"); }
    std::string original() const {
        return crlf(
            {"[PASSWORD]", "[SAVE_PATH_USERS]", "MODE=ABSOLUTE", "REPERTOIRE=" + oldFolder()});
    }
    FolderChangeResult choose(const std::string& answer, bool save) {
        dialogs.folderAnswers = {answer};
        return changeUsersFolder(env, config, save);
    }
    void expectNothingChanged(const FolderChangeResult& r) {
        EXPECT_EQ(config.savePathUsers, oldFolder());
        EXPECT_EQ(r.folder, oldFolder());
        EXPECT_FALSE(r.mustInit());
        EXPECT_EQ(readIni(), original());
    }
    void expectRefusedBox(const std::string& text) {
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].icon, Icon::Warning);
        EXPECT_EQ(dialogs.messages[0].title, "Sélection d'un dossier"_cp);
        EXPECT_EQ(dialogs.messages[0].text, text);
    }
};

TEST_F(ChangeUsersFolderTest, NewFolderIsSavedAndTheWindowMustBeRefreshed) {
    auto r = choose(newFolder(), true);
    EXPECT_EQ(dialogs.folderPrompts.at(0), "Sélectionner un dossier :"_cp);
    EXPECT_EQ(r.outcome, FolderChange::Changed);
    EXPECT_TRUE(r.mustInit());
    EXPECT_EQ(r.folder, newFolder());
    EXPECT_EQ(config.savePathUsers, newFolder());
    EXPECT_EQ(readIni(), rewriteSavePathUsers(original(), newFolder()));
    EXPECT_FALSE(tmp.exists("new/test.tst"));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ChangeUsersFolderTest, WithoutSaveOnlyThisRunChanges) {
    auto r = choose(newFolder(), false);
    EXPECT_EQ(r.outcome, FolderChange::Changed);
    EXPECT_EQ(config.savePathUsers, newFolder());
    EXPECT_EQ(readIni(), original());
}

// The folder saved is the one the next start reads back: separators normalised, and a folder
// that the start would refuse is refused now, with tovik.ini untouched.
TEST_F(ChangeUsersFolderTest, SavedOnlyInTheFormTheNextStartAccepts) {
    struct Case {
        std::string answer;
        std::string saved;
    } cases[] = {
        {tmp.path() + "//new", newFolder()},
        {tmp.path() + "/new/", newFolder()},
        {tmp.path() + "\\new", newFolder()},
        {tmp.path() + "///new//", newFolder()},
    };
    for (const Case& c : cases) {
        config.savePathUsers = oldFolder();
        writeIni(original());
        auto r = choose(c.answer, true);
        EXPECT_EQ(r.outcome, FolderChange::Changed) << c.answer;
        EXPECT_EQ(config.savePathUsers, c.saved) << c.answer;
        EXPECT_EQ(readIni(), rewriteSavePathUsers(original(), c.saved)) << c.answer;
    }
    EXPECT_TRUE(dialogs.messages.empty());

#ifndef _WIN32
    tmp.makeFolder("a|b");  // Windows cannot even hold the name
#endif
    config.savePathUsers = oldFolder();
    writeIni(original());
    auto r = choose(tmp.path() + "/a|b", true);
    EXPECT_EQ(r.outcome, FolderChange::Refused);
    expectNothingChanged(r);
    expectRefusedBox(kRefused);
}

TEST_F(ChangeUsersFolderTest, CancelChangesNothingAndSaysNothing) {
    auto r = choose("", true);
    EXPECT_EQ(r.outcome, FolderChange::Cancelled);
    expectNothingChanged(r);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ChangeUsersFolderTest, SameFolderChangesNothingButIsStillTested) {
    auto r = choose(oldFolder(), true);
    EXPECT_EQ(r.outcome, FolderChange::Unchanged);
    expectNothingChanged(r);

    fs.failPathContaining = "test.tst";
    fs.failOnlyChanges = true;
    r = choose(oldFolder(), true);
    EXPECT_EQ(r.outcome, FolderChange::Refused);
}

TEST_F(ChangeUsersFolderTest, RefusedWriteTestLeavesEverythingAsItWas) {
    // Creating test.tst, deleting it.
    for (int change : {1, 2}) {
        FaultyFileSystem failing;
        failing.failAt = change;
        Env failingEnv{dialogs, failing, clock, progress};
        dialogs.messages.clear();
        dialogs.folderAnswers = {newFolder()};
        auto r = changeUsersFolder(failingEnv, config, true);
        EXPECT_EQ(r.outcome, FolderChange::Refused);
        expectNothingChanged(r);
        expectRefusedBox(kRefused);
    }
}

TEST_F(ChangeUsersFolderTest, NetworkPathGetsTheHint) {
    // Not reachable from here, so the write test fails.
    auto r = choose("\\\\serveur-absent\\partage", true);
    EXPECT_EQ(r.outcome, FolderChange::Refused);
    expectNothingChanged(r);
    expectRefusedBox(kRefused + kNetworkHint);
}

TEST_F(ChangeUsersFolderTest, FailedSaveGoesBackToTheOldFolder) {
    // test.tst created and deleted, tovik.ini_new created and written, then the rename fails.
    fs.failAt = 5;
    auto r = choose(newFolder(), true);
    EXPECT_EQ(r.outcome, FolderChange::Refused);
    expectNothingChanged(r);
    expectRefusedBox(kRefused);
    EXPECT_FALSE(tmp.exists("prog/tovik.ini_new"));
}

TEST_F(ChangeUsersFolderTest, OperatorsTestFileIsKept) {
    tmp.write("new/test.tst", "garde");
    tmp.makeFolder("new/test1.tst");
    auto r = choose(newFolder(), false);
    EXPECT_EQ(r.outcome, FolderChange::Changed);
    EXPECT_EQ(tmp.read("new/test.tst"), "garde");
    EXPECT_FALSE(tmp.exists("new/test2.tst"));
}

// The current folder holds "D:" so that the drive's logical paths reach a real folder.
class DriveRootTest : public ChangeUsersFolderTest {
protected:
    void SetUp() override {
#ifdef _WIN32
        GTEST_SKIP() << "D: is a drive here, not a folder a test can make";
#endif
        saved_ = std::filesystem::current_path();
        tmp.makeFolder("D:");
        std::filesystem::current_path(tmp.path());
    }
    void TearDown() override {
        if (!saved_.empty()) std::filesystem::current_path(saved_);
    }
    std::filesystem::path saved_;
};

TEST_F(DriveRootTest, DriveRootLosesItsFinalSeparator) {
    for (const char* root : {"D:\\", "D:/"}) {
        config.savePathUsers = oldFolder();
        auto r = choose(root, false);
        EXPECT_EQ(r.outcome, FolderChange::Changed) << root;
        EXPECT_EQ(config.savePathUsers, "D:") << root;
    }
}

}  // namespace
}  // namespace tovik::testing
