#include <gtest/gtest.h>

#include "config/create_users_folder.h"
#include "config_fixture.h"
#include "text/cp1252.h"

namespace tovik::testing {
namespace {

const std::string kCannotCreate = std::string(
    "Le disque de sauvegarde des utilisateurs (précisé dans Trace.ini)\r\n"
    "n'existe pas ou n'est pas spécifié. Les traces des utilisateurs seront\r\n"
    "donc sauvegardées dans le répertoire par défaut :\r\n\r\n"
    "Répertoire_de_l'application\\Users"_cp);

class CreateUsersFolderTest : public ConfigFixture {
protected:
    void create(const std::string& folder) {
        config.savePathUsers = folder;
        createUsersFolder(env, config, folder);
    }
};

TEST_F(CreateUsersFolderTest, CreatesEveryMissingLevelAndSaysSo) {
    // "/" and "\" both separate levels.
    const std::string folder = tmp.path() + "/cours/2002\\classe";
    create(folder);
    EXPECT_TRUE(tmp.exists("cours/2002/classe"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].icon, Icon::Information);
    EXPECT_EQ(dialogs.messages[0].title, "Dossier des utilisateurs");
    EXPECT_EQ(dialogs.messages[0].text,
              "Le dossier des utilisateurs : " + folder + "\r\n" + std::string("a été créé"_cp));
    EXPECT_EQ(config.savePathUsers, folder);
    EXPECT_EQ(dialogs.beeps, 0);
}

TEST_F(CreateUsersFolderTest, ExistingFolderIsLeftAsItIs) {
    tmp.makeFolder("classe");
    create(tmp.path() + "/classe");
    EXPECT_TRUE(dialogs.messages.empty());

    // Only the last level counts for the message.
    tmp.makeFolder("a/b");
    dialogs.messages.clear();
    create(tmp.path() + "/a/b");
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(CreateUsersFolderTest, FolderWithoutSeparatorIsNotLookedAt) {
    create("D:");
    EXPECT_EQ(fs.changes(), 0);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(config.savePathUsers, "D:");
}

TEST_F(CreateUsersFolderTest, FailureFallsBackOnTheDefaultFolder) {
    tmp.write("fichier", "x");  // a file where a folder should be
    create(tmp.path() + "/fichier\\classe");

    EXPECT_EQ(dialogs.beeps, 1);
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[0].icon, Icon::None);
    EXPECT_EQ(dialogs.messages[0].title, "");
    EXPECT_EQ(dialogs.messages[0].text, kCannotCreate);
    EXPECT_EQ(config.savePathUsers, config.programDir + "\\Users");
    EXPECT_TRUE(tmp.exists("prog/Users"));
    EXPECT_EQ(dialogs.messages[1].icon, Icon::Information);
    EXPECT_EQ(dialogs.messages[1].text,
              std::string("Le dossier des utilisateurs par défaut : "_cp) + config.savePathUsers +
                  "\r\n" + std::string("a été créé"_cp));

    // The default folder already there: only the failure is told.
    dialogs.messages.clear();
    fs.failPathContaining = "classe";
    fs.failOnlyChanges = true;
    create(tmp.path() + "/classe");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, kCannotCreate);
    EXPECT_EQ(dialogs.beeps, 2);
}

}  // namespace
}  // namespace tovik::testing
