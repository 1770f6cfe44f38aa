// Runs the built tovik-at-cli on a program folder of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fixtures.h"
#include "support/run_process.h"
#include "text/cp1252.h"

namespace tovik::testing {
namespace {

using CliResult = ProcessResult;  // texts in UTF-8

class CliTest : public ::testing::Test {
protected:
    CliTest() { tmp.makeFolder("prog"); }

    std::string prog() const { return tmp.hostPath("prog"); }

    // Runs `tovik-at-cli --program-dir PROG ARGS` from the temporary folder.
    CliResult run(std::vector<std::string> args, const std::string& stdinText = "") {
        args.insert(args.begin(), {"--program-dir", prog()});
        return runProcess(TOVIK_CLI_PATH, args, tmp.path(), stdinText);
    }

    TempDir tmp;
};

const std::string kRefusedBox =
    "[warning] Sélection d'un dossier\n  La sélection est impossible !\n  \n  \n";

TEST_F(CliTest, StartWithoutConfigurationThenSaveAFolder) {
    tmp.makeFolder("classes");
    CliResult r = run({"set-users-dir", tmp.hostPath("classes")});

    EXPECT_EQ(r.exit, 0) << r.err;
    const std::string startup =
        "[none] Analyse des événements enregistrés avec TOVIK\n"
        "  Difficulté rencontré à la lecture du fichier\n"
        "  de configuration tovik.ini.\n"
        "  \n"
        "  Les initialisations seront prises par défaut.\n"
        "[information] Dossier des utilisateurs\n"
        "  Le dossier des utilisateurs : " +
        prog() + kHostSeparator +
        "Users\n"
        "  a été créé\n";
    EXPECT_EQ(r.err.substr(0, startup.size()), startup);
    EXPECT_EQ(r.err.find("[warning] Sélection"), std::string::npos);
    EXPECT_EQ(r.out, tmp.hostPath("classes") + "\n") << "the folder saved, on standard output";
    EXPECT_TRUE(tmp.exists("prog/Users"));

    // The default file, with its users-folder section rewritten by the save.
    const std::string ini = tmp.read("prog/tovik.ini");
    EXPECT_EQ(ini, crlf({
                       std::string("'TOVIK - fichier de configuration par défaut"_cp),
                       "",
                       "[SAVE_PATH_USERS]",
                       "MODE=ABSOLUTE",
                       "REPERTOIRE=" + tmp.hostPath("classes"),
                       "' REPERTOIRE=" + prog() + "\\Users",
                       "",
                       "[STARTING_URL]",
                       "URL=",
                       "",
                       "[MODELE]",
                       "NOM=modele_defaut.txt",
                       "",
                       "[PASSWORD]",
                       "' CODE=",
                       "",
                       "[ACCES_GESTION]",
                       "CODE=",
                       "",
                       "[PUB_PATH]",
                       "REPERTOIRE=" + prog(),
                       "",
                       "[TRACE_MODE]",
                       std::string("MODE=Intermédiaire"_cp),
                       "' MODE=Complet",
                       std::string("' MODE=Intermédiaire"_cp),
                       "' MODE=Minimum",
                   }));
    EXPECT_FALSE(tmp.exists("classes/test.tst"));
    EXPECT_FALSE(tmp.exists("prog/tovik.ini_new"));

    // The next start reads the saved folder, and saving it again changes nothing; a relative
    // folder is joined the host's way (never "C:\\x/classes" on Windows).
    r = run({"set-users-dir", "classes/"});
    EXPECT_EQ(r.exit, 0) << r.err;
    EXPECT_EQ(r.out, tmp.hostPath("classes") + "\n");
    EXPECT_EQ(r.err.find("[information]"), std::string::npos) << r.err;
    EXPECT_EQ(tmp.read("prog/tovik.ini"), ini);

    // A doubled separator is saved in the form the next start accepts, which then starts quietly.
    r = run({"set-users-dir", tmp.path() + kHostSeparator + kHostSeparator + "classes"});
    EXPECT_EQ(r.exit, 0) << r.err;
    EXPECT_EQ(tmp.read("prog/tovik.ini"), ini);
    r = run({"users"});
    EXPECT_EQ(r.exit, 0) << r.err;
    EXPECT_EQ(r.err.find("[information]"), std::string::npos) << r.err;
}

TEST_F(CliTest, RefusedFolderEndsWithStatusOne) {
    const std::string ini = crlf({"[PASSWORD]", "[SAVE_PATH_USERS]", "MODE=RELATIVE",
                                  "REPERTOIRE=\\Users", "[MODELE]", "NOM=m.txt"});
    tmp.write("prog/tovik.ini", ini);
    tmp.makeFolder("prog/Users");
    CliResult r = run({"set-users-dir", tmp.hostPath("absent")});
    EXPECT_EQ(r.exit, 1);
    EXPECT_TRUE(r.err.ends_with(kRefusedBox)) << r.err;
    EXPECT_EQ(tmp.read("prog/tovik.ini"), ini);
    EXPECT_FALSE(tmp.exists("absent"));
}

TEST_F(CliTest, StartUpThatEndsTheProgram) {
    // No [PASSWORD] section: no box, one line says why.
    tmp.write("prog/tovik.ini", crlf({"[TRACE_MODE]", "MODE=Complet", "[MODELE]", "NOM=m.txt"}));
    tmp.makeFolder("classes");
    CliResult r = run({"set-users-dir", "classes"});
    EXPECT_EQ(r.exit, 1);
    EXPECT_EQ(r.err, "tovik-at-cli : " + tmp.hostPath("prog/tovik.ini") +
                         " n'a pas de section [PASSWORD] ; arrêt.\n");

    // An access code, read from standard input.
    tmp.write("prog/tovik.ini", crlf({"[PASSWORD]", "CODE=Secret", "[MODELE]", "NOM=m.txt"}));
    r = run({"set-users-dir", "classes"}, "faux\n secret \n");
    EXPECT_EQ(r.exit, 0) << r.err;
    const std::string asked =
        "[input] Analyse des événements enregistrés avec TOVIK\n"
        "  \n  \n  Tapez le code d'accès :\n"
        "[input] Analyse des événements enregistrés avec TOVIK\n"
        "  Code d'accès NON VALIDE !!!\n  \n  Tapez le code d'accès :\n";
    EXPECT_TRUE(r.err.starts_with(asked)) << r.err;

    // A refused code: the question was the operator's answer, nothing more is said.
    r = run({"set-users-dir", "classes"}, "faux\n");
    EXPECT_EQ(r.exit, 1);
    EXPECT_EQ(r.err.find("[PASSWORD]"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace tovik::testing
