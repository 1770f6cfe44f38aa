#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cli/run_cli_captured.h"
#include "support/fixtures.h"

namespace tovik {
namespace {

namespace fs = std::filesystem;
using testing::crlf;

// Every file below a folder, by its relative path.
std::map<std::string, std::string> filesBelow(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files[fs::relative(entry.path(), folder).generic_string()] = bytes.str();
    }
    return files;
}

// The date and time of each report block ("dd/mm/yyyy  hh:mm:ss") and the test's folder vary from
// run to run.
std::string comparable(std::string text, const testing::TempDir& d) {
    static const std::regex stamp(R"(\d\d/\d\d/\d{4}  \d\d:\d\d:\d\d)");
    for (auto at = text.find(d.path()); at != std::string::npos; at = text.find(d.path(), at))
        text.replace(at, d.path().size(), "DIR");
    return std::regex_replace(text, stamp, "STAMP");
}

// Two users of the bundled example class, a user without a folder between them.
class ClassRun : public ::testing::Test {
protected:
    void makeClass(const testing::TempDir& d, const std::vector<std::string>& users) const {
        d.write("prog/tovik.ini", crlf({"[PASSWORD]", "' CODE="}));
        d.write("prog/pub.txt", crlf({"[TYPE 1]"}));
        fs::copy(std::string(TOVIK_SOURCE_DIR) + "/data/Moteurs", d.path() + "/prog/Moteurs");
        d.makeFolder("prog/Users");
        for (const char* name : {"martin", "durand"})
            fs::copy(std::string(TOVIK_SOURCE_DIR) + "/examples/Users/" + name,
                     d.path() + "/prog/Users/" + name, fs::copy_options::recursive);
        d.write("prog/Users/Users.txt", crlf(users));
    }
    testing::CliOutcome run(const testing::TempDir& d, std::vector<std::string> command) const {
        std::vector<std::string> args{"--program-dir", d.path() + "/prog", "--users-dir",
                                      d.path() + "/prog/Users"};
        args.insert(args.end(), command.begin(), command.end());
        return testing::runCliCaptured(args, d.path() + "/prog");
    }
};

TEST_F(ClassRun, EachUserAsAloneWhateverTheNumberOfWorkers) {
    // What `analyse USER --all-sessions --per-session` gives, user after user.
    testing::TempDir alone;
    makeClass(alone, {"martin", "absent", "durand"});
    std::string aloneOut;
    for (const char* name : {"martin", "durand"}) {
        testing::CliOutcome o = run(alone, {"analyse", name, "--all-sessions", "--per-session"});
        ASSERT_EQ(o.exit, 0) << o.err;
        aloneOut += o.out;
    }
    const std::string users = alone.path() + "/prog/Users";
    const auto martin = filesBelow(users + "/martin");
    const auto durand = filesBelow(users + "/durand");
    const std::string report = comparable(alone.read("prog/Users/analyses.txt"), alone);
    aloneOut = comparable(aloneOut, alone);

    for (const char* jobs : {"1", "2", "3"}) {
        testing::TempDir d;
        makeClass(d, {"martin", "absent", "durand"});
        testing::CliOutcome o = run(d, {"analyse-all", "--jobs", jobs});
        EXPECT_EQ(o.exit, 1) << jobs;  // "absent" could not be analysed
        // The overview's path as shown: the joined part in the host's form.
        const std::string overview =
            d.path() + "/prog/Users" + testing::kHostSeparator + "synthese_classe.csv";
        EXPECT_EQ(comparable(o.out, d),
                  aloneOut + comparable("Synthèse de la classe : " + overview +
                                            "\nUtilisateur non analysé : "
                                            "absent\n",
                                        d))
            << jobs;
        EXPECT_EQ(o.err,
                  "Utilisateur absent :\n"
                  "[warning] Problème rencontré\n"
                  "  Problème rencontré : \n"
                  "  vérifier que cet utilisateur a un dossier et que dans\n"
                  "  ce dossier figurent les fichiers 'traces' et 'historique'.\n");
        EXPECT_EQ(filesBelow(d.path() + "/prog/Users/martin"), martin) << jobs;
        EXPECT_EQ(filesBelow(d.path() + "/prog/Users/durand"), durand) << jobs;
        EXPECT_EQ(comparable(d.read("prog/Users/analyses.txt"), d), report) << jobs;
        const std::string written = d.read("prog/Users/synthese_classe.csv");
        EXPECT_NE(written.find("\"utilisateurs analys\xE9s\",2\r\n"
                               "\"utilisateurs en erreur\",1,\"absent\"\r\n"),
                  std::string::npos)
            << written;
        EXPECT_NE(written.find("\r\n\"martin\",\"total utilisateur\","), std::string::npos);
        EXPECT_NE(written.find("\r\n\"durand\",\"total utilisateur\","), std::string::npos);
        EXPECT_NE(written.find("\r\n\"\",\"total classe\","), std::string::npos);
    }
}

// The bundled example class, analysed user by user, then by the class run with four workers.
TEST_F(ClassRun, TheExampleClassGivesEachUserTheFilesOfASingleAnalysis) {
    const std::string example = std::string(TOVIK_SOURCE_DIR) + "/examples/Users";
    const auto prepare = [&](const testing::TempDir& d) {
        makeClass(d, {});
        fs::remove_all(d.path() + "/prog/Users");
        fs::copy(example, d.path() + "/prog/Users", fs::copy_options::recursive);
    };
    testing::TempDir alone, together;
    prepare(alone);
    prepare(together);
    std::vector<std::string> names;
    std::istringstream list(alone.read("prog/Users/Users.txt"));
    for (std::string name; std::getline(list, name);) {
        if (!name.empty() && name.back() == '\r') name.pop_back();
        if (!name.empty()) names.push_back(name);
    }
    ASSERT_GE(names.size(), 6U);
    std::vector<std::string> analysed;
    for (const auto& name : names)
        if (run(alone, {"analyse", name, "--all-sessions", "--per-session"}).exit == 0)
            analysed.push_back(name);
    EXPECT_EQ(analysed.size(), names.size() - 1);  // one trace cannot be analysed, on purpose

    testing::CliOutcome o = run(together, {"analyse-all", "--jobs", "4"});
    EXPECT_EQ(o.exit, 1);
    for (const auto& name : names) {
        const auto files = filesBelow(alone.path() + "/prog/Users/" + name);
        EXPECT_EQ(filesBelow(together.path() + "/prog/Users/" + name), files) << name;
        EXPECT_TRUE(files.count("at/" + name + "_event.csv") > 0 ||
                    std::find(analysed.begin(), analysed.end(), name) == analysed.end())
            << name;
    }
    EXPECT_EQ(comparable(together.read("prog/Users/analyses.txt"), together),
              comparable(alone.read("prog/Users/analyses.txt"), alone));
}

TEST_F(ClassRun, EveryUserAnalysedAndTheOverviewWhereAsked) {
    testing::TempDir d;
    makeClass(d, {"durand"});
    const std::string overview = d.path() + "/bilan/classe.csv";
    d.makeFolder("bilan");
    testing::CliOutcome o = run(d, {"analyse-all", "--overview", overview});
    EXPECT_EQ(o.exit, 0) << o.err;
    EXPECT_TRUE(d.exists("bilan/classe.csv"));
    EXPECT_FALSE(d.exists("prog/Users/synthese_classe.csv"));
    EXPECT_NE(o.out.find("Synthèse de la classe : " + overview + "\n"), std::string::npos);
}

TEST_F(ClassRun, AnEmptyLineOfUsersTxtNamesNoUserAndIsCountedInTheHeader) {
    testing::TempDir d;
    makeClass(d, {"durand", "", "martin"});
    testing::CliOutcome o = run(d, {"analyse-all"});
    EXPECT_EQ(o.exit, 0) << o.err;
    const std::string written = d.read("prog/Users/synthese_classe.csv");
    EXPECT_NE(written.find("\"utilisateurs analys\xE9s\",2\r\n"
                           "\"utilisateurs en erreur\",0\r\n"
                           "\"lignes vides de Users.txt ignor\xE9\x65s\",1\r\n"),
              std::string::npos)
        << written;
    EXPECT_EQ(written.find("\r\n\"\",\"total utilisateur\""), std::string::npos);
}

TEST_F(ClassRun, NothingToAnalyseOrNowhereToWriteIsAFailure) {
    testing::TempDir empty;
    makeClass(empty, {});
    testing::CliOutcome o = run(empty, {"analyse-all"});
    EXPECT_EQ(o.exit, 1);
    EXPECT_NE(o.err.find("Aucun utilisateur à analyser"), std::string::npos) << o.err;
    EXPECT_FALSE(empty.exists("prog/Users/synthese_classe.csv"));

    testing::TempDir d;
    makeClass(d, {"durand"});
    o = run(d, {"analyse-all", "--overview", d.path() + "/absent/classe.csv"});
    EXPECT_EQ(o.exit, 1);
    EXPECT_NE(o.err.find("[error] Synthèse de la classe\n"), std::string::npos) << o.err;
    EXPECT_TRUE(d.exists("prog/Users/durand/at/durand_synt.csv"));  // the users' files stay
}

TEST_F(ClassRun, UsageErrors) {
    testing::TempDir d;
    makeClass(d, {"durand"});
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--jobs"},
                                               {"--jobs", "0"},
                                               {"--jobs", "deux"},
                                               {"--jobs", "257"},
                                               {"--overview"},
                                               {"durand"}}) {
        std::vector<std::string> command{"analyse-all"};
        command.insert(command.end(), args.begin(), args.end());
        testing::CliOutcome o = run(d, command);
        EXPECT_EQ(o.exit, 2) << args[0];
        EXPECT_FALSE(d.exists("prog/Users/durand/at")) << args[0];
    }
}

}  // namespace
}  // namespace tovik
