#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/config_text.h"
#include "config/read_config.h"
#include "config_fixture.h"
#include "text/app_title.h"
#include "text/cp1252.h"

namespace tovik::testing {
namespace {

const std::string kReadFailure = std::string(
    "Difficulté rencontré à la lecture du fichier\r\nde configuration tovik.ini.\r\n\r\n"
    "Les initialisations seront prises par défaut."_cp);
const std::string kModelAppended = "\r\n[MODELE]\r\nNOM=modele_defaut.txt\r\n";

class ReadConfigTest : public ConfigFixture {
protected:
    // A tovik.ini with a [PASSWORD] section that asks nothing, then `lines`.
    bool startWith(const std::vector<std::string>& lines) {
        std::vector<std::string> all = {"[PASSWORD]", "' CODE="};
        all.insert(all.end(), lines.begin(), lines.end());
        all.push_back("[MODELE]");
        all.push_back("NOM=m.txt");
        writeIni(crlf(all));
        return readConfig(env, config);
    }
    std::string defaultUsers() const { return config.programDir + "\\Users"; }
};

TEST_F(ReadConfigTest, WithoutFileWritesTheDefaultFileAndCreatesTheUsersFolder) {
    ASSERT_TRUE(readConfig(env, config));

    const std::string prog = config.programDir;
    EXPECT_EQ(readIni(), crlf({
                             std::string("'TOVIK - fichier de configuration par défaut"_cp),
                             "",
                             "[SAVE_PATH_USERS]",
                             "MODE=ABSOLUTE",
                             "REPERTOIRE=" + prog + "\\Users",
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
                             "REPERTOIRE=" + prog,
                             "",
                             "[TRACE_MODE]",
                             std::string("MODE=Intermédiaire"_cp),
                             "' MODE=Complet",
                             std::string("' MODE=Intermédiaire"_cp),
                             "' MODE=Minimum",
                         }));
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[0].icon, Icon::None);
    EXPECT_EQ(dialogs.messages[0].title, "");
    EXPECT_EQ(dialogs.messages[0].text, kReadFailure);
    EXPECT_EQ(dialogs.messages[1].icon, Icon::Information);
    EXPECT_EQ(dialogs.messages[1].title, "Dossier des utilisateurs");
    EXPECT_EQ(dialogs.messages[1].text, "Le dossier des utilisateurs : " + prog + "\\Users\r\n" +
                                            std::string("a été créé"_cp));
    EXPECT_TRUE(tmp.exists("prog/Users"));
    EXPECT_TRUE(dialogs.inputs.empty());
    EXPECT_EQ(config.savePathUsers, prog + "\\Users");
    EXPECT_EQ(config.adFilterFolder, prog);
    EXPECT_EQ(config.traceMode, "Intermédiaire"_cp);

    // The next start reads the file as written: no message, file unchanged.
    const std::string written = readIni();
    dialogs.messages.clear();
    ASSERT_TRUE(readConfig(env, config));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(readIni(), written);
}

TEST_F(ReadConfigTest, DefaultFileThatCannotBeWrittenIsReadFromMemory) {
    fs.failPathContaining = "tovik.ini";
    fs.failOnlyChanges = true;
    ASSERT_TRUE(readConfig(env, config));
    EXPECT_FALSE(tmp.exists("prog/tovik.ini"));
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.messages[0].text, kReadFailure);
    EXPECT_EQ(config.savePathUsers, defaultUsers());
    EXPECT_EQ(config.adFilterFolder, config.programDir);
}

TEST_F(ReadConfigTest, FileThatCannotBeReadThroughIsKeptAndDefaultsApply) {
    const std::string original =
        crlf({"[PASSWORD]", "CODE=secret", "[TRACE_MODE]", "MODE=Complet"});
    writeIni(original);
    fs.readFailsAfter = 10;
    ASSERT_TRUE(readConfig(env, config));
    EXPECT_EQ(readIni(), original);
    EXPECT_EQ(dialogs.messages.at(0).text, kReadFailure);
    EXPECT_TRUE(dialogs.inputs.empty());
    EXPECT_EQ(config.traceMode, "Intermédiaire"_cp);
}

TEST_F(ReadConfigTest, BinaryFileOrHugeLinesDoNotStopTheReader) {
    std::string binary;
    for (int round = 0; round < 64; ++round)
        for (int b = 0; b < 256; ++b) binary += static_cast<char>((b * 7 + round) & 0xFF);
    writeIni(binary);
    EXPECT_FALSE(readConfig(env, config));
    EXPECT_EQ(readIni(), binary + kModelAppended);

    const std::string huge(8 << 20, 'x');
    EXPECT_TRUE(startWith({"' " + huge, "[TRACE_MODE]", "MODE=" + huge, "\"" + huge}));
    EXPECT_EQ(config.traceMode, huge);
}

TEST_F(ReadConfigTest, SectionValuesAreRead) {
    ASSERT_TRUE(startWith({"[ACCES_GESTION]", "CODE=  abc ", "[SAVEPAGE]", "VALUE=FALSE",
                           "[RELOADPAGE]", "VALUE=TRUE", "[STARTING_URL]",
                           "URL=http://www.example.org/", "[TRACE_MODE]", "MODE=Minimum"}));
    EXPECT_EQ(config.managementCode, "ABC");
    EXPECT_FALSE(config.savePage);
    EXPECT_TRUE(config.reloadPage);
    EXPECT_EQ(config.startingUrl, "http://www.example.org/");
    EXPECT_EQ(config.traceMode, "Minimum");
}

TEST_F(ReadConfigTest, HeadersAndKeysCountOnlyInUpperCase) {
    const std::string users = tmp.hostPath("classes");
    ASSERT_TRUE(startWith({"[SAVE_PATH_USERS]", "mode=absolute", "REPERTOIRE=" + users,
                           "[trace_mode]", "MODE=Complet"}));
    EXPECT_EQ(config.savePathUsers, defaultUsers());
    EXPECT_EQ(config.traceMode, "Intermédiaire"_cp);
    EXPECT_FALSE(tmp.exists("classes"));
    // The default users folder is still created.
    EXPECT_TRUE(tmp.exists("prog/Users"));

    writeIni(crlf({"[password]", "' CODE=", "[MODELE]", "NOM=m.txt"}));
    EXPECT_FALSE(readConfig(env, config));
}

TEST_F(ReadConfigTest, OfConsecutiveLinesWithTheSameKeyOnlyTheFirstCounts) {
    const std::string first = tmp.hostPath("premier"), second = tmp.hostPath("second");
    ASSERT_TRUE(startWith(
        {"[SAVE_PATH_USERS]", "MODE=ABSOLUTE", "REPERTOIRE=" + first, "REPERTOIRE=" + second}));
    EXPECT_EQ(config.savePathUsers, first);
    EXPECT_TRUE(tmp.exists("premier"));
    EXPECT_FALSE(tmp.exists("second"));
}

TEST_F(ReadConfigTest, SavePageWithoutValueSwallowsTheNextHeader) {
    const std::string users = tmp.hostPath("classes");
    ASSERT_TRUE(
        startWith({"[SAVEPAGE]", "[SAVE_PATH_USERS]", "MODE=ABSOLUTE", "REPERTOIRE=" + users}));
    EXPECT_EQ(config.savePathUsers, defaultUsers());
    EXPECT_TRUE(config.savePage);
    EXPECT_FALSE(tmp.exists("classes"));
}

TEST_F(ReadConfigTest, ItemsAreCutAtCommas) {
    // A value holding a comma is cut there.
    ASSERT_TRUE(startWith(
        {"[SAVE_PATH_USERS]", "MODE=ABSOLUTE", "REPERTOIRE=" + tmp.hostPath("Cours, 2002")}));
    EXPECT_EQ(config.savePathUsers, tmp.hostPath("Cours"));
    EXPECT_TRUE(tmp.exists("Cours"));

    // A comment holding a comma yields a key line.
    ASSERT_TRUE(startWith({"[SAVE_PATH_USERS]", "' ancien,MODE=RELATIVE", "REPERTOIRE=\\Classes"}));
    EXPECT_EQ(config.savePathUsers, config.programDir + "\\Classes");
}

TEST_F(ReadConfigTest, RelativeAdFilterFolderFollowsTheUsersFolder) {
    const std::string users = tmp.hostPath("classes");
    ASSERT_TRUE(startWith({"[SAVE_PATH_USERS]", "MODE=ABSOLUTE", "REPERTOIRE=" + users,
                           "[PUB_PATH]", "MODE=RELATIVE", "REPERTOIRE=\\filtres"}));
    EXPECT_EQ(config.adFilterFolder, users + "\\filtres");
    EXPECT_EQ(config.relativeBasePath, users + "\\filtres");

    // After a folder that is not valid, the base is the empty text.
    ASSERT_TRUE(startWith({"[SAVE_PATH_USERS]", "MODE=ABSOLUTE", "REPERTOIRE=classes", "[PUB_PATH]",
                           "MODE=RELATIVE", "REPERTOIRE=\\filtres"}));
    EXPECT_EQ(config.savePathUsers, defaultUsers());
    EXPECT_EQ(config.adFilterFolder, "\\filtres");
}

TEST_F(ReadConfigTest, ModelSectionIsAppendedWhenMissing) {
    const std::string original = crlf({"[PASSWORD]", "' CODE=", "[TRACE_MODE]", "MODE=Complet"});
    writeIni(original);
    ASSERT_TRUE(readConfig(env, config));
    EXPECT_EQ(readIni(), original + kModelAppended);
    ASSERT_TRUE(readConfig(env, config));
    EXPECT_EQ(readIni(), original + kModelAppended);

    // A lower-case header is not one.
    const std::string lower = crlf({"[PASSWORD]", "[modele]", "NOM=x.txt"});
    writeIni(lower);
    ASSERT_TRUE(readConfig(env, config));
    EXPECT_EQ(readIni(), lower + kModelAppended);
}

TEST_F(ReadConfigTest, WithoutPasswordSectionTheProgramEnds) {
    writeIni(crlf({"[TRACE_MODE]", "MODE=Complet", "[MODELE]", "NOM=x.txt"}));
    EXPECT_FALSE(readConfig(env, config));
    EXPECT_TRUE(dialogs.messages.empty());

    writeIni(crlf({"rien ici", "MODE=Complet"}));
    EXPECT_FALSE(readConfig(env, config));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ReadConfigTest, ConfigurationTextHoldsOnlyRecognisedLines) {
    writeIni(crlf({"' entete", "[ARCHIVAGE_SEANCE]", "[PASSWORD]", "[PASSWORD]", "CODE= x ",
                   "AUTRE=1", "", "VALUE=maybe", "VALUE=TRUE", "=suite", "MODE=Complet",
                   "MODE=ABSOLUTE", "[MODELE]", "NOM=a.txt", "NOM=b.txt"}));
    EXPECT_EQ(readConfigText(env, config), crlf({"[PASSWORD]", "CODE= x", "VALUE=TRUE",
                                                 "MODE=Complet", "[MODELE]", "NOM=a.txt"}));
}

class AccessCodeTest : public ReadConfigTest {
protected:
    bool startWithCode(const std::string& codeLine) {
        writeIni(crlf({"[PASSWORD]", codeLine, "[MODELE]", "NOM=m.txt"}));
        return readConfig(env, config);
    }
    static std::string question(std::string_view prompt) {
        return std::string(prompt) + "\r\n\r\n" + std::string("Tapez le code d'accès :"_cp);
    }
};

TEST_F(AccessCodeTest, CodeIsAcceptedWhateverItsCaseAndBlanks) {
    dialogs.inputAnswers = {"  SECRET  "};
    EXPECT_TRUE(startWithCode("CODE= secret "));
    ASSERT_EQ(dialogs.inputs.size(), 1u);
    EXPECT_EQ(dialogs.inputs[0].title, kAppTitle);
    EXPECT_EQ(dialogs.inputs[0].prompt, question(""));
    EXPECT_EQ(dialogs.inputs[0].proposed, " ");
    EXPECT_EQ(dialogs.beeps, 0);
}

TEST_F(AccessCodeTest, WrongCodeIsAskedAgainUntilCancelled) {
    dialogs.inputAnswers = {"faux", "encore", std::nullopt};
    EXPECT_FALSE(startWithCode("CODE=secret"));
    ASSERT_EQ(dialogs.inputs.size(), 3u);
    EXPECT_EQ(dialogs.inputs[1].prompt, question("Code d'accès NON VALIDE !!!"_cp));
    EXPECT_EQ(dialogs.inputs[1].proposed, "faux");
    EXPECT_EQ(dialogs.inputs[2].proposed, "encore");
    EXPECT_EQ(dialogs.beeps, 2);
    EXPECT_TRUE(dialogs.messages.empty());

    dialogs.inputs.clear();
    dialogs.inputAnswers = {"faux", "Secret"};
    EXPECT_TRUE(startWithCode("CODE=secret"));
    EXPECT_EQ(dialogs.inputs.size(), 2u);
}

TEST_F(AccessCodeTest, EmptyAnswerRefusesTheAccess) {
    dialogs.inputAnswers = {""};
    EXPECT_FALSE(startWithCode("CODE=secret"));
}

TEST_F(AccessCodeTest, NothingIsAskedWithoutACode) {
    for (const char* line : {"CODE=", "CODE=    ", "' CODE=secret", "code=secret"}) {
        EXPECT_TRUE(startWithCode(line)) << line;
        EXPECT_TRUE(dialogs.inputs.empty()) << line;
    }
}

TEST_F(AccessCodeTest, TheLastPasswordSectionDecides) {
    writeIni(crlf({"[PASSWORD]", "CODE=secret", "[PASSWORD]", "CODE=", "[MODELE]", "NOM=m.txt"}));
    EXPECT_TRUE(readConfig(env, config));
    EXPECT_EQ(dialogs.inputs.size(), 1u);

    dialogs.inputAnswers = {"secret"};
    writeIni(crlf({"[PASSWORD]", "[PASSWORD]", "CODE=secret", "[MODELE]", "NOM=m.txt"}));
    // The repeated header counts once, so its code is asked.
    EXPECT_TRUE(readConfig(env, config));
    EXPECT_EQ(dialogs.inputs.size(), 2u);
}

}  // namespace
}  // namespace tovik::testing
