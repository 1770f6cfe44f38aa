#include <gtest/gtest.h>

#include "cli/run_cli_captured.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/run_cli.h"
#include "support/fixtures.h"

namespace tovik {
namespace {

using testing::crlf;
using testing::TempDir;

class CommandUrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        prog.write("tovik.ini",
                   crlf({"[SAVE_PATH_USERS]", "MODE=ABSOLUTE",
                         "REPERTOIRE=" + prog.path() + "/Users", "", "[PASSWORD]", "' CODE=", "",
                         "[PUB_PATH]", "MODE=ABSOLUTE", "REPERTOIRE=" + prog.path()}));
        prog.write("pub.txt", crlf({"[TYPE 1]", "[TYPE 2]"}));
        prog.write("Moteurs/Moteur_essai.txt",
                   crlf({"[URL VALIDE]\tChercheur\twww.chercheur.example\t/images",
                         "[APPEL SIMPLE]\tAccueil\twww.chercheur.example",
                         "[APPEL THEMATIQUE]\tChercheur\twww.chercheur.example\t/rubrique/",
                         "[RECHERCHE SIMPLE]\tChercheur\twww.chercheur.example\t/search\t\tq=\t"
                         "start=",
                         "[RECHERCHE SIMPLE]\tChercheur\twww.chercheur.example\t/next\t\t//LAST//"
                         "\tstart="}));
    }

    int run(std::vector<std::string> addresses) {
        std::vector<std::string> args = {"--program-dir", prog.path(), "url"};
        args.insert(args.end(), addresses.begin(), addresses.end());
        testing::CliOutcome outcome = testing::runCliCaptured(args, prog.path());
        output = outcome.out;
        return outcome.exit;
    }

    TempDir prog;
    std::string output;
};

TEST_F(CommandUrlTest, PrintsElevenFieldsPerAddressInUtf8) {
    ASSERT_EQ(run({"http://www.chercheur.example/search?q=caf%E9&start=10#r",
                   "http://www.chercheur.example/next?start=20",
                   "http://www.chercheur.example/rubrique/th\xC3\xA9"
                   "atre/",
                   "http://www.chercheur.example/", "http://www.chercheur.example/aide.htm",
                   "http://www.chercheur.example/IMAGES/a.jpg",
                   "http://www.chercheur.example/javascript:ouvrir()", "about:blank",
                   "C:\\pages\\a.htm", ""}),
              0);
    EXPECT_EQ(output,
              "http:\t//\twww.chercheur.example\t/\tsearch?q=caf%E9&start=10#r\t\t\t"
              "Chercheur\tSimple\tcaf\xC3\xA9\t10#r\n"  // a value runs to "&" or the end
              "http:\t//\twww.chercheur.example\t/\tnext?start=20\t\t\t"
              "Chercheur\tSimple\tcaf\xC3\xA9\t20\n"
              "http:\t//\twww.chercheur.example\t/rubrique/th\xC3\xA9"
              "atre/\t\t\t\t"
              "Chercheur\tTh\xC3\xA9matique\tth\xC3\xA9"
              "atre/\t\n"
              "http:\t//\twww.chercheur.example\t/\t\t\t\tChercheur\tAppel\t\t\n"
              "http:\t//\twww.chercheur.example\t/\taide\t.htm\t\tChercheur\t***\t\t\n"
              "http:\t//\twww.chercheur.example\t/IMAGES/\ta\t.jpg\t\t\t\t\t\n"
              "http:\t//\twww.chercheur.example\t/\tjavascript:ouvrir()\t\t\t\t\t\t\n"
              "\t\tabout:blank\t\t\t\t\t\t\t\t\n"
              "\t\tC:\t\\pages\\\ta\t.htm\t\t\t\t\t\n"
              "\t\t\t\t\t\t\t\t\t\t\n");
}

TEST_F(CommandUrlTest, SurvivesAddressesOfAnyShape) {
    const std::string huge = "http://www.chercheur.example/search?q=" + std::string(100000, '%');
    ASSERT_EQ(run({"%", "%%%", "////", "\\\\", "http://www.chercheur.example/search?q=%", huge}),
              0);
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 6);
    EXPECT_EQ(std::count(output.begin(), output.end(), '\t'), 60);
}

}  // namespace
}  // namespace tovik
