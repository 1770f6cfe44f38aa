/*
 * Tests the analyses report kept in analyses.txt in the fixture's folder. postReportBlock appends
 * a block followed by a 40-asterisk line and an empty line. readAnalysesReport shows the file with
 * CR LF before every line, and deleteAnalysesReport removes it quietly. Write failures raise one
 * iconless, untitled dialog naming the cause when one is known. Links under the report's name are
 * refused, and a read that breaks returns what it gathered.
 */
#include "trace/analyses_report.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <unistd.h>
#endif

#include "text/cp1252.h"
#include "trace_test_env.h"

namespace tovik {
namespace {

using testing::crlf;

// Each test uses the env, fs, dir and dialogs members that TraceTestEnv provides.
class AnalysesReportTest : public ::testing::Test, public testing::TraceTestEnv {};

const std::string kStars(40, '*');

TEST_F(AnalysesReportTest, EntriesEndWithTheAsteriskLineAndAnEmptyLine) {
    std::string first = crlf({"12/12/2002  14:05:09", "Utilisateur : dupont"});
    std::string second = crlf({"second"});
    EXPECT_TRUE(postReportBlock(env, dir.path(), first));
    EXPECT_TRUE(postReportBlock(env, dir.path(), second));
    // The caller's text stays as it was.
    EXPECT_EQ(second, crlf({"second"}));
    // Each block is written as given, then the asterisk line, then an empty line.
    EXPECT_EQ(dir.read("analyses.txt"), crlf({"12/12/2002  14:05:09", "Utilisateur : dupont",
                                              kStars, "", "second", kStars, ""}));
    EXPECT_TRUE(dialogs.messages.empty());

    // Shown with CR LF before every line, so the text begins with an empty line.
    EXPECT_EQ(readAnalysesReport(fs, dir.path()),
              "\r\n12/12/2002  14:05:09\r\nUtilisateur : dupont\r\n" + kStars +
                  "\r\n\r\nsecond\r\n" + kStars + "\r\n");
}

TEST_F(AnalysesReportTest, TheFilePanelPostsIntoTheReport) {
    AnalysesReportFile panel(env, dir.path());
    // The post goes through the ResultPanel base reference, so the panel's override is what runs;
    // posted counts the calls.
    ResultPanel& asPanel = panel;
    std::string s = crlf({"bloc"});
    asPanel.postReportBlock(s);
    EXPECT_EQ(panel.posted, 1);
    EXPECT_EQ(dir.read("analyses.txt"), crlf({"bloc", kStars, ""}));
}

TEST_F(AnalysesReportTest, NoReportShowsNothingAndKillingItIsQuiet) {
    EXPECT_EQ(readAnalysesReport(fs, dir.path()), "");
    // Deleting a report that does not exist raises no dialog.
    deleteAnalysesReport(fs, dir.path());
    EXPECT_TRUE(dialogs.messages.empty());

    dir.write("analyses.txt", crlf({"old"}));
    deleteAnalysesReport(fs, dir.path());
    EXPECT_FALSE(dir.exists("analyses.txt"));
    EXPECT_EQ(readAnalysesReport(fs, dir.path()), "");
}

TEST_F(AnalysesReportTest, WriteFailureIsReportedWithoutIconAndWithItsKnownCause) {
    const std::vector<std::pair<FsError, std::string>> cases = {
        {FsError::AccessDenied,
         std::string("\r\nCause : l'accès à ce fichier ou à son dossier est refusé."_cp)},
        {FsError::DiskFull, "\r\nCause : le disque est plein."},
        {FsError::PathNotFound, ""},
    };
    // The test filesystem fails every operation whose path contains this name, with the error set
    // in each case.
    fs.failPathContaining = "analyses.txt";
    for (const auto& [error, cause] : cases) {
        dialogs.messages.clear();
        fs.error = error;
        std::string s = crlf({"bloc"});
        EXPECT_FALSE(postReportBlock(env, dir.path(), s));
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].icon, Icon::None);
        EXPECT_EQ(dialogs.messages[0].title, "");
        EXPECT_EQ(dialogs.messages[0].text,
                  std::string("Problème rencontré lors de l'écriture\r\ndu fichier historique "
                              "des analyses"_cp) +
                      cause);
    }
}

TEST_F(AnalysesReportTest, ALinkPlantedUnderItsNameIsNotFollowed) {
#ifdef _WIN32
    GTEST_SKIP() << "the link is planted with a POSIX call; WindowsFolder checks links on Windows";
#else
    dir.write("dehors.txt", "intact");
    ASSERT_EQ(
        ::symlink((dir.path() + "/dehors.txt").c_str(), (dir.path() + "/analyses.txt").c_str()), 0);
    std::string s = crlf({"bloc"});
    // The write is refused, and the link's target keeps its contents.
    EXPECT_FALSE(postReportBlock(env, dir.path(), s));
    EXPECT_EQ(dir.read("dehors.txt"), "intact");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.ends_with(
        "\r\nCause : " + dir.path() +
        std::string("\\analyses.txt est un lien ou n'est pas un fichier ordinaire ; il n'a pas "
                    "été modifié."_cp)))
        << dialogs.messages[0].text;
#endif
}

TEST_F(AnalysesReportTest, ReadBreakingDownShowsWhatWasGathered) {
    dir.write("analyses.txt", crlf({"un", "deux", "trois"}));
    // The read breaks after six bytes, and the test expects only the first line back, with its
    // leading CR LF.
    fs.readFailsAfter = 6;
    EXPECT_EQ(readAnalysesReport(fs, dir.path()), "\r\nun");
}

}  // namespace
}  // namespace tovik
