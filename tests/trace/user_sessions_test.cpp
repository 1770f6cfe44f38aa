/*
 * Tests the user model and the reading of session openings from a user's trace file. makeUser
 * builds file paths from a users folder and a name, and isUserNameRefused rejects names that would
 * point outside that folder or that Windows cannot use as a folder name. isTraceCompatible checks
 * the two header lines, while readSessions collects the date and time of each opening event and
 * shows one warning box on any failure, keeping the lines already collected. cutAtLineBreaks
 * splits listed entries at CR LF.
 */
#include <gtest/gtest.h>

#include "text/cp1252.h"
#include "trace/read_sessions.h"
#include "trace/user.h"
#include "trace_test_env.h"

namespace tovik {
namespace {

using testing::crlf;

class UserSessionsTest : public ::testing::Test, public testing::TraceTestEnv {
protected:
    User dupont() { return makeUser(dir.path(), "dupont"); }
    void writeTrace(const std::vector<std::string>& lines) {
        dir.write("dupont/dupont.csv", crlf(lines));
    }
    // True only when exactly one box was shown, with this title, a warning icon and this text.
    bool sawProblem() const {
        return dialogs.messages.size() == 1 &&
               dialogs.messages[0].title == "Problème rencontré"_cp &&
               dialogs.messages[0].icon == Icon::Warning &&
               dialogs.messages[0].text ==
                   "Problème rencontré : \r\nvérifier que cet utilisateur a un dossier et que "
                   "dans\r\nce dossier figurent les fichiers 'traces' et 'historique'."_cp;
    }
};

TEST(User, DerivesTheFileNamesFromFolderAndName) {
    User user = makeUser("D:", "classe1");
    // Each path is built from the folder and the name joined with backslashes, so the trace file
    // name and the history file name both repeat the user's name.
    EXPECT_EQ(user.savePath(), "D:\\classe1");
    EXPECT_EQ(user.traceFilePath(), "D:\\classe1\\classe1.csv");
    EXPECT_EQ(user.historyFilePath(), "D:\\classe1\\classe1_Histo.csv");
}

TEST(User, NamesLeadingOutOfTheUsersFolderAreRefused) {
    for (const char* name : {"..", ".", "a/b", "a\\b", "C:", "../x", "..\\x"})
        EXPECT_TRUE(isUserNameRefused(name)) << name;
    // Names Windows cannot hold as folders: devices (any case, any extension, blanks before
    // it), and a final dot or blank, which Windows drops ("..." would be the users folder).
    for (const char* name : {"CON", "con", "Prn", "aux.csv", "NUL.tar.gz", "nul .txt", "COM1",
                             "com9.x", "LPT1", "lpt9", "...", "dupont.", "dupont ", " "})
        EXPECT_TRUE(isUserNameRefused(name)) << name;
    // Only COM1 to COM9 and LPT1 to LPT9 count as devices, the device test looks only at the text
    // before the first dot, and blanks at the start are allowed.
    for (const char* name : {"dupont", "", "a.b", ".x", "jean-paul dupont", "CONSTANT", "console",
                             "COM0", "COM10", "LPT", "auxerre.csv", "nul-x", "x.CON", " dupont"})
        EXPECT_FALSE(isUserNameRefused(name)) << name;
}

// The first header line must be exactly "version 4.3" or "version 4.2", and the second must equal
// the user's name exactly. A bare LF also ends a line, and any events after the header do not
// affect the result.
TEST_F(UserSessionsTest, TraceCompatibleChecksBothHeaderLinesExactly) {
    struct Case {
        std::string file;
        bool compatible;
    } cases[] = {
        {crlf({"version 4.3", "dupont"}), true},
        {crlf({"version 4.2", "dupont", "\"d\""}), true},
        {"version 4.3\ndupont", true},
        {crlf({"Version 4.3", "dupont"}), false},
        {crlf({"version 4.1", "dupont"}), false},
        {crlf({"version 4.3", "dupont "}), false},
        {crlf({"version 4.3", "durand"}), false},
        {crlf({"version 4.3"}), false},
        {"", false},
    };
    const std::string warning(
        "Le fichier des TRACES correspond\r\nà une version précédente.\r\n\r\nIl doit être mis "
        "à jour."_cp);
    for (const auto& c : cases) {
        dialogs.messages.clear();
        dir.write("dupont/dupont.csv", c.file);
        EXPECT_EQ(dupont().isTraceCompatible(env), c.compatible) << c.file;
        if (c.compatible) {
            EXPECT_TRUE(dialogs.messages.empty());
        } else {
            ASSERT_EQ(dialogs.messages.size(), 1u);
            EXPECT_EQ(dialogs.messages[0].icon, Icon::Warning);
            EXPECT_EQ(dialogs.messages[0].title, "");
            // An incompatible trace shows the warning icon with no title.
            EXPECT_EQ(dialogs.messages[0].text, warning);
        }
    }
}

TEST_F(UserSessionsTest, MissingTraceFailsTheCheck) {
    EXPECT_FALSE(dupont().isTraceCompatible(env));
    EXPECT_EQ(dialogs.messages.size(), 1u);
}

TEST_F(UserSessionsTest, ListsTheSessionOpeningsInTraceOrder) {
    writeTrace({"version 4.3", "dupont", R"("12/03/2002","10:15:30",1,"OSess",0,"")",
                R"("12/03/2002","10:15:31",10,"DNav",1,"o;x","c","http://a;b")",
                R"("12/03/2002","10:20:00",2,"FSess",0,"")",
                R"("12/03/2002","09:00:00",1,"OSess",0,"")",
                R"("12/03/2002","09:00:00",1,"OSess",0,"")"});
    // The list is cleared before filling, so the stale entry does not survive.
    std::vector<std::string> lines{"left over"};
    EXPECT_TRUE(readSessions(env, dupont(), lines));
    // Each code 1 event gives "date time" in file order, duplicates and earlier times included,
    // while other codes are skipped.
    EXPECT_EQ(lines, (std::vector<std::string>{"12/03/2002 10:15:30", "12/03/2002 09:00:00",
                                               "12/03/2002 09:00:00"}));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(UserSessionsTest, NoOpeningGivesAnEmptyListWithoutMessage) {
    writeTrace({"version 4.3", "dupont", R"("d","h",3,"ONavig",0,"")"});
    std::vector<std::string> lines;
    EXPECT_TRUE(readSessions(env, dupont(), lines));
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(UserSessionsTest, FailuresShowTheProblemAndKeepWhatWasListed) {
    // The trace ends with an empty line: the last read fails after the sessions were listed.
    writeTrace({"version 4.3", "dupont", R"("d","h1",1,"OSess",0,"")", ""});
    std::vector<std::string> lines;
    EXPECT_FALSE(readSessions(env, dupont(), lines));
    // The opening read before the failure is kept even though the call returns false.
    EXPECT_EQ(lines, std::vector<std::string>{"d h1"});
    EXPECT_TRUE(sawProblem());
}

TEST_F(UserSessionsTest, UserWithoutFolderShowsTheProblem) {
    std::vector<std::string> lines;
    EXPECT_FALSE(readSessions(env, makeUser(dir.path(), "absent"), lines));
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(sawProblem());
}

TEST_F(UserSessionsTest, RefusedNameIsNeverRead) {
    // The trace that the name ".." would reach outside the users folder: Users\..\...csv
    dir.write("...csv", crlf({"version 4.3", "..", R"("d","h",1,"OSess",0,"")"}));
    dir.makeFolder("Users");
    std::vector<std::string> lines;
    // The name is refused before any file is opened, so the session in that file is never listed.
    EXPECT_FALSE(readSessions(env, makeUser(dir.path() + "/Users", ".."), lines));
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(sawProblem());
}

TEST_F(UserSessionsTest, ReadBreakingDownShowsTheProblem) {
    writeTrace(
        {"version 4.3", "dupont", R"("d","h1",1,"OSess",0,"")", R"("d","h2",1,"OSess",0,"")"});
    fs.readFailsAfter = 45;
    std::vector<std::string> lines;
    EXPECT_FALSE(readSessions(env, dupont(), lines));
    EXPECT_TRUE(sawProblem());
}

// A line holding CR LF stands for the lines on either side of it, an empty piece included.
TEST(cutAtLineBreaks, EachLineBreakStartsALine) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(cutAtLineBreaks({}), Lines{});
    EXPECT_EQ(cutAtLineBreaks({"12/03/2002 10:15:30", "12/03/2002 23:50:00"}),
              (Lines{"12/03/2002 10:15:30", "12/03/2002 23:50:00"}));
    // A lone CR or LF does not split a line, an empty entry stays as one empty line, and a CR LF
    // at the end adds an empty line after it.
    EXPECT_EQ(cutAtLineBreaks({"a\r\nb", "", "c\r\n", "d\re\nf"}),
              (Lines{"a", "b", "", "c", "", "d\re\nf"}));
}

}  // namespace
}  // namespace tovik
