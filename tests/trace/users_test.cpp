#include "trace/users.h"

#include <gtest/gtest.h>

#include "text/cp1252.h"
#include "trace_test_env.h"

namespace tovik {
namespace {

using testing::crlf;

class UsersTest : public ::testing::Test, public testing::TraceTestEnv {
protected:
    void failUsersTxt(FsError error) {
        fs.failPathContaining = "Users.txt";
        fs.error = error;
    }
};

TEST_F(UsersTest, ItemsAreCutAtLineEndsAndCommasUnlessQuoted) {
    struct Case {
        std::string file, names;
    } cases[] = {
        {crlf({"dupont", "durand"}), crlf({"dupont", "durand"})},
        {crlf({"dupont,durand"}), crlf({"dupont", "durand"})},
        {crlf({"\"dupont,durand\""}), crlf({"dupont,durand"})},
        {crlf({"  martin  ", "", "z"}), crlf({"martin", "", "z"})},
        {"a\nb", crlf({"a", "b"})},
        {"", ""},
    };
    for (const auto& c : cases) {
        dir.write("Users.txt", c.file);
        Users users;
        EXPECT_EQ(users.readUsers(env, dir.path()), UsersReadOutcome::Read) << c.file;
        EXPECT_EQ(users.namesList(), c.names) << c.file;
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(UsersTest, MissingFileIsSilentAndCountsAsReported) {
    Users users;
    EXPECT_EQ(users.readUsers(env, dir.path()), UsersReadOutcome::FailedSilently);
    EXPECT_EQ(users.namesList(), "");
    // The silent failure set the flag: an unreachable folder now goes unreported too.
    failUsersTxt(FsError::PathNotFound);
    EXPECT_EQ(users.readUsers(env, dir.path()), UsersReadOutcome::FailedSilently);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(UsersTest, AFailureIsReportedOnceUntilAReadSucceeds) {
    Users users;
    failUsersTxt(FsError::PathNotFound);
    EXPECT_EQ(users.readUsers(env, dir.path()), UsersReadOutcome::FailedWithMessage);
    EXPECT_EQ(users.readUsers(env, dir.path()), UsersReadOutcome::FailedSilently);
    ASSERT_EQ(dialogs.messages.size(), 1u);

    fs.failPathContaining.clear();
    dir.write("Users.txt", crlf({"dupont"}));
    EXPECT_EQ(users.readUsers(env, dir.path()), UsersReadOutcome::Read);
    failUsersTxt(FsError::PathNotFound);
    EXPECT_EQ(users.readUsers(env, dir.path()), UsersReadOutcome::FailedWithMessage);
    EXPECT_EQ(dialogs.messages.size(), 2u);
}

TEST_F(UsersTest, EachKindOfFailureHasItsMessage) {
    const std::string kReading = "Erreur lors de la lecture du fichier des utilisateurs :\r\n";
    const std::string kAccess =
        kReading +
        std::string("l'accès au dossier des utilisateurs est introuvable ou incomplet"_cp);
    struct Case {
        FsError error;
        Icon icon;
        std::string title, text;
    } cases[] = {
        {FsError::DriveNotReady, Icon::Warning, "Lecture du fichier des utilisateurs",
         kReading + std::string("le disque de sauvegarde du dossier des utilisateurs n'est pas "
                                "prêt"_cp)},
        {FsError::PathNotFound, Icon::Warning, "Lecture du fichier des utilisateurs", kAccess},
        {FsError::AccessDenied, Icon::Warning, "Lecture du fichier des utilisateurs", kAccess},
        {FsError::Other, Icon::None, "",
         "Users (ReadUsers) - Erreur : 57\r\n" +
             std::string("Problème rencontré lors de la lecture du fichier des utilisateurs "
                         "Users.txt."_cp)},
    };
    for (const auto& c : cases) {
        dialogs.messages.clear();
        failUsersTxt(c.error);
        Users users;
        EXPECT_EQ(users.readUsers(env, dir.path()), UsersReadOutcome::FailedWithMessage);
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].icon, c.icon);
        EXPECT_EQ(dialogs.messages[0].title, c.title);
        EXPECT_EQ(dialogs.messages[0].text, c.text);
    }
}

TEST_F(UsersTest, AReadBreakingDownKeepsTheNamesReadBefore) {
    dir.write("Users.txt", crlf({"dupont", "durand", "martin"}));
    fs.readFailsAfter = 10;  // "dupont\r\ndu"
    Users users;
    EXPECT_EQ(users.readUsers(env, dir.path()), UsersReadOutcome::FailedWithMessage);
    EXPECT_EQ(users.namesList(), "dupont\r\n");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.starts_with("Users (ReadUsers) - Erreur : 57"));
}

// A name typed in another case takes the spelling of Users.txt, accented letters included; a name
// listed as written, or not listed, stays as typed. Nothing is shown, even when the list cannot be
// read.
TEST_F(UsersTest, ATypedNameTakesTheSpellingOfTheList) {
    dir.write("Users.txt",
              crlf({"Dupont", "martin", "MARTIN", std::string("Hélène"_cp), "durand"}));
    const struct {
        std::string typed, expected;
    } cases[] = {
        {"dupont", "Dupont"},
        {"DUPONT", "Dupont"},
        {"Dupont", "Dupont"},
        {"Martin", "martin"},  // the first of the names that differ only in case
        {"MARTIN", "MARTIN"},  // listed as written
        {std::string("HÉLÈNE"_cp), std::string("Hélène"_cp)},
        {"Durand ", "Durand "},  // not the same name
        {"petit", "petit"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(userNameAsListed(env, dir.path(), c.typed), c.expected) << c.typed;

    EXPECT_EQ(userNameAsListed(env, dir.path() + "/absent", "DUPONT"), "DUPONT");
    failUsersTxt(FsError::AccessDenied);
    EXPECT_EQ(userNameAsListed(env, dir.path(), "DUPONT"), "DUPONT");
    EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
}  // namespace tovik
