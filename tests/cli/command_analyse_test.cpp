#include <gtest/gtest.h>

#include "cli/run_cli_captured.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/run_cli.h"
#include "support/fixtures.h"
#include "text/cp1252.h"

namespace tovik {
namespace {

using testing::crlf;
using testing::kHostSeparator;

std::string line(const std::string& date, const std::string& time, int code,
                 const std::string& name, const std::string& content) {
    return "\"" + date + "\",\"" + time + "\"," + std::to_string(code) + ",\"" + name + "\",1," +
           content;
}

class AnalyseCommand : public ::testing::Test {
protected:
    // No command changes the process's current folder (on Windows it would hold the folder open).
    void SetUp() override {
        previous = std::filesystem::current_path();
        dir.write("prog/tovik.ini", crlf({"[PASSWORD]", "' CODE="}));
        dir.write("prog/pub.txt", crlf({"[TYPE 1]"}));
        dir.write("prog/Users/Users.txt", crlf({"dupont"}));
        writeTrace("");
        dir.write("prog/Users/dupont/dupont_Histo.csv", crlf({"version 4.3", "dupont"}));
    }
    void TearDown() override {
        EXPECT_EQ(std::filesystem::current_path(), previous);
        std::filesystem::current_path(previous);
    }
    void writeTrace(const std::string& tail) {
        dir.write("prog/Users/dupont/dupont.csv",
                  crlf({"version 4.3", "dupont",
                        line("12/03/2002", "10:00:00", 1, "OSess", "\"ouverture\""),
                        line("12/03/2002", "10:00:05", 10, "DNav",
                             "\"origine : lien\",\"vers cadre : - \",\"http://s.fr/a.htm\""),
                        line("12/03/2002", "10:00:09", 13, "FNav", "\"http://s.fr/a.htm\""),
                        line("12/03/2002", "11:00:00", 1, "OSess", "\"ouverture\"")}) +
                      tail);
    }
    testing::CliOutcome run(std::vector<std::string> command) {
        std::vector<std::string> args{"--program-dir", dir.path() + "/prog", "--users-dir",
                                      users()};
        args.insert(args.end(), command.begin(), command.end());
        return testing::runCliCaptured(args, dir.path() + "/prog");
    }
    std::string users() const { return dir.path() + "/prog/Users"; }
    testing::TempDir dir;
    std::filesystem::path previous;
};

// Standard output ends its lines with "\n"; analyses.txt keeps CR LF.
std::string withoutCr(std::string text) {
    std::erase(text, '\r');
    return text;
}

TEST_F(AnalyseCommand, AllSessionsIntoTheDefaultFile) {
    testing::CliOutcome o = run({"analyse", "dupont", "--all-sessions"});
    EXPECT_EQ(o.exit, 0);
    EXPECT_EQ(o.err, "");
    const std::string block =
        "dupont - Analyse de 2 session(s) :\r\n\r\n"
        "\tsession du 12/03/2002 10:00:00\r\n"
        "\tsession du 12/03/2002 11:00:00\r\n\r\n"
        "Sauvegardes effectuées dans " +
        users() + kHostSeparator + "dupont" + kHostSeparator +
        "at\r\n"  // paths shown in the host's form, in the report file too
        "2 fichiers décrits ci-dessous : \r\n\r\n"
        "dupont_synt.csv \tsynthèse des 2 SESSIONS REGROUPEES\r\n"
        "dupont_event.csv \tévénements retenus pour l'analyse\r\n\r\n";
    // The date and time of the run: dd/mm/yyyy  hh:mm:ss.
    const std::string stamp = o.out.substr(0, 21);
    for (std::size_t k : {0, 1, 3, 4, 6, 7, 8, 9, 12, 13, 15, 16, 18, 19})
        EXPECT_TRUE(stamp[k] >= '0' && stamp[k] <= '9') << o.out;
    EXPECT_EQ(stamp.substr(2, 1) + stamp[5] + stamp.substr(10, 2) + stamp[14] + stamp[17] +
                  stamp.substr(20),
              "//  ::\n")
        << o.out;
    EXPECT_EQ(o.out.substr(21), withoutCr(block));

    EXPECT_EQ(o.out.find('\r'), std::string::npos);
    std::string report = dir.read("prog/Users/analyses.txt");
    std::string blockCp;
    ASSERT_TRUE(fromUtf8(block, blockCp));
    EXPECT_EQ(report.substr(22), blockCp + std::string(40, '*') + "\r\n\r\n");

    const std::string table = dir.read("prog/Users/dupont/at/dupont_event.csv");
    auto first = table.find("session du 12/03/2002 10:00:00");
    auto second = table.find("session du 12/03/2002 11:00:00");
    EXPECT_NE(first, std::string::npos);
    EXPECT_LT(first, second);
    EXPECT_TRUE(dir.exists("prog/Users/dupont/at/dupont_synt.csv"));
    EXPECT_FALSE(dir.exists("prog/Users/dupont/temporaire1_de_dupont.tmp"));
}

TEST_F(AnalyseCommand, PerSessionInTheOrderGiven) {
    dir.makeFolder("sortie");
    testing::CliOutcome o =
        run({"analyse", "dupont", "--session", "12/03/2002 11:00:00", "--session",
             "12/03/2002 10:00:00", "--per-session", "--out", dir.path() + "/sortie/b.csv"});
    EXPECT_EQ(o.exit, 0) << o.err;
    EXPECT_NE(o.out.find("dupont_synt_020312_110000.csv   session du 12/03/2002 11:00:00\n"
                         "dupont_synt_020312_100000.csv   session du 12/03/2002 10:00:00\n"),
              std::string::npos)
        << o.out;
    EXPECT_TRUE(dir.exists("sortie/dupont_event.csv"));
    EXPECT_TRUE(dir.exists("sortie/dupont_synt_020312_110000.csv"));
    EXPECT_TRUE(dir.exists("prog/Users/dupont/at"));  // made by the command all the same
}

TEST_F(AnalyseCommand, NoSessionChosen) {
    testing::CliOutcome o = run({"analyse", "dupont"});
    EXPECT_EQ(o.exit, 1);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err,
              "[information] Analyse des traces\n"
              "  Action impossible car ...\n"
              "  aucun utilisateur n'est sélectionné et/ou\n"
              "  aucune séance n'est sélectionnée.\n");
}

TEST_F(AnalyseCommand, FailuresGiveExitStatusOne) {
    // The output folder cannot be written: the table fails, no report block.
    testing::CliOutcome o =
        run({"analyse", "dupont", "--all-sessions", "--out", dir.path() + "/absent/bilan.csv"});
    EXPECT_EQ(o.exit, 1);
    EXPECT_EQ(o.out, "");
    EXPECT_NE(o.err.find("[error] Analyse des événements enregistrés avec TOVIK\n"
                         "  Erreur détectée lors de la création du fichier " +
                         dir.path() + "/absent" + kHostSeparator + "dupont_event.csv\n"),
              std::string::npos)
        << o.err;
    EXPECT_FALSE(dir.exists("prog/Users/dupont/temporaire1_de_dupont.tmp"));
    EXPECT_FALSE(dir.exists("prog/Users/analyses.txt"));

    // A trace cut inside an event: the block is posted, but an error box was shown.
    writeTrace(line("12/03/2002", "11:00:01", 10, "DNav", "\"origine : lien\""));
    o = run({"analyse", "dupont", "--all-sessions"});
    EXPECT_EQ(o.exit, 1);
    EXPECT_NE(o.out, "");
    EXPECT_NE(o.err.find("Problème rencontré (garder_evt_utiles)"), std::string::npos);

    // A user name that leads out of the users folder.
    o = run({"analyse", "..", "--session", "12/03/2002 10:00:00"});
    EXPECT_EQ(o.exit, 1);
    EXPECT_TRUE(o.err.starts_with("[warning] Problème rencontré\n")) << o.err;
}

// A user typed in another case than Users.txt's is the listed user on every host: the files are
// named after the listed name, and the trace owned by it is accepted. The sessions and timeline
// commands take the name the same way.
TEST_F(AnalyseCommand, AUserTypedInAnotherCaseIsTheListedUser) {
    testing::CliOutcome o = run({"analyse", "DuPont", "--all-sessions"});
    EXPECT_EQ(o.exit, 0) << o.err;
    EXPECT_EQ(o.err, "");
    EXPECT_NE(o.out.find("dupont - Analyse de 2 session(s) :\n"), std::string::npos) << o.out;
    EXPECT_EQ(dir.names("prog/Users/dupont/at"),
              (std::vector<std::string>{"dupont_event.csv", "dupont_synt.csv"}));

    o = run({"sessions", "DUPONT"});
    EXPECT_EQ(o.exit, 0) << o.err;
    EXPECT_EQ(o.out, "12/03/2002 10:00:00\n12/03/2002 11:00:00\n");

    o = run({"timeline", "Dupont", "--session", "12/03/2002 10:00:00"});
    EXPECT_EQ(o.exit, 0) << o.err;
    EXPECT_TRUE(dir.exists("prog/Users/dupont/at/dupont_chrono_020312_100000.svg"));
}

}  // namespace
}  // namespace tovik
