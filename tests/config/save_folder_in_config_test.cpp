/*
 * Tests rewriteSavePathUsers, a pure text transform. In each [SAVE_PATH_USERS] section it writes
 * MODE=ABSOLUTE and REPERTOIRE=<new> under the header and turns the section's old lines into "' "
 * comments. It also trims every line, drops commented lines that repeat the new setting, and
 * writes CRLF. It then tests saveFolderInConfig through ConfigFixture, which writes tovik.ini_new
 * and renames it over tovik.ini. A failure at any step must leave tovik.ini as it was and no
 * tovik.ini_new behind.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "config/save_folder_in_config.h"
#include "config_fixture.h"

namespace tovik::testing {
namespace {

using Lines = std::vector<std::string>;

// The second save comments out the first save's REPERTOIRE line above the older comments. The
// first save's MODE=ABSOLUTE line vanishes because it equals the new mode line, and "'
// REPERTOIRE=D:\\anciens" vanishes because it equals the new folder line.
TEST(rewriteSavePathUsers, TwoSavesInARow) {
    const std::string before = crlf({"[PASSWORD]", "CODE=", "[SAVE_PATH_USERS]", "MODE=RELATIVE",
                                     "REPERTOIRE=utilisateurs", "' REPERTOIRE=D:\\anciens",
                                     "[PUB_PATH]", "REPERTOIRE=C:\\prog"});
    const std::string first = rewriteSavePathUsers(before, "E:\\classes");
    EXPECT_EQ(first, crlf({"[PASSWORD]", "CODE=", "[SAVE_PATH_USERS]", "MODE=ABSOLUTE",
                           "REPERTOIRE=E:\\classes", "' MODE=RELATIVE", "' REPERTOIRE=utilisateurs",
                           "' REPERTOIRE=D:\\anciens", "[PUB_PATH]", "REPERTOIRE=C:\\prog"}));
    // The comment that repeats the new setting is dropped.
    EXPECT_EQ(rewriteSavePathUsers(first, "D:\\anciens"),
              crlf({"[PASSWORD]", "CODE=", "[SAVE_PATH_USERS]", "MODE=ABSOLUTE",
                    "REPERTOIRE=D:\\anciens", "' REPERTOIRE=E:\\classes", "' MODE=RELATIVE",
                    "' REPERTOIRE=utilisateurs", "[PUB_PATH]", "REPERTOIRE=C:\\prog"}));
}

// One rewrite scenario; what is printed when it fails.
struct RewriteCase {
    const char* what;
    Lines before;
    Lines after;  // with the new folder E:\new
};

// The rows cover trimming, a header on the last line (left alone), an empty section, kept blank
// lines, and an unknown header ending the section. They also cover a repeated section rewritten
// twice and repeats dropped whatever their case or spacing.
TEST(rewriteSavePathUsers, Cases) {
    const RewriteCase cases[] = {
        {"without the section, lines are only trimmed",
         {"  [PASSWORD] ", "CODE=x  ", "", "   ", "[MODELE]"},
         {"[PASSWORD]", "CODE=x", "", "", "[MODELE]"}},
        {"header as the last line",
         {"[PASSWORD]", "[SAVE_PATH_USERS]"},
         {"[PASSWORD]", "[SAVE_PATH_USERS]"}},
        {"lower-case mode line is commented out",
         {"[SAVE_PATH_USERS]", "mode=absolute", "REPERTOIRE=D:\\old"},
         {"[SAVE_PATH_USERS]", "MODE=ABSOLUTE", "REPERTOIRE=E:\\new", "' mode=absolute",
          "' REPERTOIRE=D:\\old"}},
        {"another header right after",
         {"[SAVE_PATH_USERS]", "[PUB_PATH]", "MODE=RELATIVE"},
         {"[SAVE_PATH_USERS]", "MODE=ABSOLUTE", "REPERTOIRE=E:\\new", "[PUB_PATH]",
          "MODE=RELATIVE"}},
        {"blank lines stay, one right after the header too",
         {"[SAVE_PATH_USERS]", "", "MODE=RELATIVE", "", "REPERTOIRE=\\x", "", "[PUB_PATH]"},
         {"[SAVE_PATH_USERS]", "MODE=ABSOLUTE", "REPERTOIRE=E:\\new", "", "' MODE=RELATIVE", "",
          "' REPERTOIRE=\\x", "", "[PUB_PATH]"}},
        {"a section this program does not know ends it",
         {"[SAVE_PATH_USERS]", "MODE=ABSOLUTE", "REPERTOIRE=D:\\x", "[AUTRE_PROGRAMME]", "CLE=1",
          "[archivage_seance]", "MODE=2"},
         {"[SAVE_PATH_USERS]", "MODE=ABSOLUTE", "REPERTOIRE=E:\\new", "' REPERTOIRE=D:\\x",
          "[AUTRE_PROGRAMME]", "CLE=1", "[archivage_seance]", "MODE=2"}},
        {"a second section is rewritten too",
         {"[SAVE_PATH_USERS]", "MODE=ABSOLUTE", "REPERTOIRE=D:\\x", "[SAVE_PATH_USERS]",
          "REPERTOIRE=D:\\y"},
         {"[SAVE_PATH_USERS]", "MODE=ABSOLUTE", "REPERTOIRE=E:\\new", "' REPERTOIRE=D:\\x",
          "[SAVE_PATH_USERS]", "MODE=ABSOLUTE", "REPERTOIRE=E:\\new", "' REPERTOIRE=D:\\y"}},
        {"lines repeating the new setting go, whatever their case",
         {"[SAVE_PATH_USERS]", "MODE=ABSOLUTE", "repertoire=e:\\NEW", "'Repertoire=E:\\new ",
          "'   REPERTOIRE=E:\\NEW", "'ancien", "' ancien"},
         {"[SAVE_PATH_USERS]", "MODE=ABSOLUTE", "REPERTOIRE=E:\\new", "'ancien", "' ancien"}},
    };
    // Both sides go through crlf, so each row is written as plain lines.
    for (const auto& c : cases)
        EXPECT_EQ(rewriteSavePathUsers(crlf(c.before), "E:\\new"), crlf(c.after)) << c.what;
}

// Input split on bare "\n" still comes back with CRLF line ends.
TEST(rewriteSavePathUsers, AcceptsBareLineFeedsAndWritesCrLf) {
    EXPECT_EQ(
        rewriteSavePathUsers("[SAVE_PATH_USERS]\nMODE=ABSOLUTE\nREPERTOIRE=D:\\x", "E:\\new"),
        crlf({"[SAVE_PATH_USERS]", "MODE=ABSOLUTE", "REPERTOIRE=E:\\new", "' REPERTOIRE=D:\\x"}));
    // Empty input stays empty: no section is added when none exists.
    EXPECT_EQ(rewriteSavePathUsers("", "E:\\new"), "");
}

class SaveFolderInConfigTest : public ConfigFixture {
protected:
    // Every test starts from the same tovik.ini and asks to save E:\\new.
    SaveFolderInConfigTest() {
        writeIni(original);
        config.savePathUsers = "E:\\new";
    }
    const std::string original =
        crlf({"[PASSWORD]", "[SAVE_PATH_USERS]", "MODE=ABSOLUTE", "REPERTOIRE=D:\\x"});
};

TEST_F(SaveFolderInConfigTest, ReplacesTheFileWithoutEverDeletingIt) {
    // ASSERT rather than EXPECT, because the later checks only make sense after a successful save.
    ASSERT_TRUE(saveFolderInConfig(env, config));
    // tovik.ini_new created and written, then renamed over tovik.ini: nothing deleted.
    EXPECT_EQ(fs.changes(), 3);
    // The file on disk must equal the pure transform of the original, which ties the two functions
    // together.
    EXPECT_EQ(readIni(), rewriteSavePathUsers(original, "E:\\new"));
    EXPECT_FALSE(tmp.exists("prog/tovik.ini_new"));
}

TEST_F(SaveFolderInConfigTest, FailureLeavesTheFileWhole) {
    // Creating tovik.ini_new, writing it, renaming it.
    for (int change : {1, 2, 3}) {
        // A separate failing file system, whose failAt picks which of the three changes fails; the
        // fixture's fs is left untouched.
        FaultyFileSystem failing;
        failing.failAt = change;
        // Same dialogs, clock and progress as the fixture, with only the file system swapped.
        Env failingEnv{dialogs, failing, clock, progress};
        EXPECT_FALSE(saveFolderInConfig(failingEnv, config)) << change;
        EXPECT_EQ(readIni(), original) << change;
        EXPECT_FALSE(tmp.exists("prog/tovik.ini_new")) << change;
    }
    // A failure while reading the current file must also return false and leave no trace.
    fs.readFailsAfter = 10;
    EXPECT_FALSE(saveFolderInConfig(env, config));
    EXPECT_EQ(readIni(), original);
    EXPECT_FALSE(tmp.exists("prog/tovik.ini_new"));
}

TEST_F(SaveFolderInConfigTest, MissingFileIsAFailure) {
    // Deletes the ini written by the fixture constructor.
    std::remove((tmp.path() + "/prog/tovik.ini").c_str());
    EXPECT_FALSE(saveFolderInConfig(env, config));
    // A failed save must not create tovik.ini either.
    EXPECT_FALSE(tmp.exists("prog/tovik.ini"));
}

}  // namespace
}  // namespace tovik::testing
