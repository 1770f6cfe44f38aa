// The definition files shipped in the program folder: their lines load, and the addresses their
// comments show give what the comments say.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engines/analyse_engine_url.h"
#include "engines/load_engines.h"
#include "io/local_file_system.h"
#include "support/fixtures.h"
#include "support/recording_dialogs.h"
#include "text/cp1252.h"
#include "text/text.h"

namespace tovik {
namespace {

const std::string kDataDir = std::string(TOVIK_SOURCE_DIR) + "/data";

class ShippedEnginesTest : public ::testing::Test {
protected:
    void SetUp() override { loadEngines(env, kDataDir, engines); }

    LocalFileSystem fs;
    testing::RecordingDialogs dialogs;
    testing::FixedClock clock;
    testing::RecordingProgress progress;
    Env env{dialogs, fs, clock, progress};
    EngineDefinitions engines;
};

std::size_t recordCount(const EngineDefinitions& m) {
    return m.validUrls.size() + m.eliminatedUrls.size() + m.simpleCalls.size() +
           m.thematicCalls.size() + m.advancedCalls.size() + m.indirectCalls.size() +
           m.simpleSearches.size() + m.thematicSearches.size() + m.advancedSearches.size() +
           m.complexSearches.size();
}

// Windows-1252 with CR LF line ends, not UTF-8 saved by mistake.
void expectWindowsText(const std::string& path, std::string& bytes) {
    ASSERT_TRUE(LocalFileSystem().readAll(path, bytes).ok()) << path;
    ASSERT_FALSE(bytes.empty()) << path;
    EXPECT_TRUE(bytes.ends_with("\r\n")) << path;
    std::size_t lineEnds = 0;
    for (std::size_t p = bytes.find(kCrLf); p != std::string::npos; p = bytes.find(kCrLf, p + 2))
        ++lineEnds;
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), lineEnds) << path;
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), lineEnds) << path;
    EXPECT_EQ(bytes.find('\xC3'), std::string::npos) << path << " looks like UTF-8";
    EXPECT_EQ(toUtf8(bytes).find("\xEF\xBF\xBD"), std::string::npos) << path;
}

TEST_F(ShippedEnginesTest, EveryLineIsADefinitionOrAComment) {
    std::vector<std::string> names;
    ASSERT_TRUE(fs.listFiles(engines.folderPath, names).ok());
    ASSERT_GE(names.size(), 3u);
    std::size_t definitionLines = 0;
    for (const std::string& name : names) {
        std::string bytes;
        expectWindowsText(kDataDir + "/Moteurs/" + name, bytes);
        forEachCrLfLine(bytes, [&](std::string_view line) {
            if (line.starts_with("[")) {
                ++definitionLines;
            } else {
                EXPECT_TRUE(line.starts_with("'")) << name << ": " << line;
            }
        });
    }
    EXPECT_EQ(recordCount(engines), definitionLines);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ShippedEnginesTest, ReadmeAndFilterListAreWindowsText) {
    std::string bytes;
    for (const char* file :
         {"/Lisezmoi.txt", "/pub.txt", "/windows/LISEZ-MOI.txt", "/windows/Lisezmoi-dossier.txt"})
        expectWindowsText(kDataDir + file, bytes);
}

// The Lisezmoi.txt of the program folder the build lays out (and the zip ships) speaks of the
// system it is built for.
TEST_F(ShippedEnginesTest, TheProgramFoldersReadmeSpeaksOfItsOwnSystem) {
    std::string bytes;
    expectWindowsText(std::string(TOVIK_PROGRAM_DIR) + "/Lisezmoi.txt", bytes);
    EXPECT_NE(bytes.find("4.4 Vérifier ses définitions"_cp), std::string::npos);
#ifdef _WIN32
    EXPECT_EQ(bytes.find("Linux"), std::string::npos);
    EXPECT_NE(bytes.find("%APPDATA%\\tovik-at"), std::string::npos);
#else
    EXPECT_NE(bytes.find("sous Linux"), std::string::npos);
    EXPECT_EQ(bytes.find("APPDATA"), std::string::npos);
#endif
}

TEST_F(ShippedEnginesTest, CommentedAddressesGiveWhatTheCommentsSay) {
    struct Case {
        std::string address, name, type, equation, packet;
    };
    const std::string advancedCall(("Appel Avancé"_cp)), thematic(("Thématique"_cp)),
        advanced(("Avancée"_cp)), bikeQuery(("vélo électrique"_cp));
    const std::string t = "http://www.trouvetout.example", h = "http://www.hexannuaire.example",
                      m = "http://www.metachercheur.example";
    const Case cases[] = {
        {t + "/pages-perso/dupont.htm", "", "", "", ""},
        {t + "/", "Trouvetout", "Appel", "", ""},
        {t + "/accueil.html", "Trouvetout", "Appel", "", ""},
        {t + "/avance.html", "Trouvetout", advancedCall, "", ""},
        {t + "/sortie?vers=http://www.site.example/", "Trouvetout", "Appel Indirect",
         "http://www.site.example/", ""},
        {t + "/recherche?q=v%E9lo+%E9lectrique&debut=10", "Trouvetout", "Simple", bikeQuery, "10"},
        {t + "/suite?debut=20", "Trouvetout", "Simple", bikeQuery, "20"},
        {t + "/recherche?avance=1&q=chat+noir&debut=0", "Trouvetout", advanced, "chat noir", "1"},
        {t + "/aide.html", "Trouvetout", "***", "", ""},
        {h + "/", "Hexannuaire", "Appel", "", ""},
        {h + "/index.html", "Hexannuaire", "Appel", "", ""},
        {h + "/rubriques/sport/cyclisme/", "Hexannuaire", thematic, "sport/cyclisme/", ""},
        {h + "/rubriques/", "Hexannuaire", thematic, "Appel", ""},
        {h + "/chercher?rub=sport&mots=v%E9lo&page=2", "Hexannuaire", thematic, "sport", "2"},
        {h + "/chercher?mots=randonn%E9e", "Hexannuaire", "Simple", std::string("randonnée"_cp),
         "1"},
        {m + "/formulaire.html", "Metachercheur", advancedCall, "", ""},
        {m + "/resultats?q=chat", "Metachercheur", "Simple", "chat", "1"},
        {m + "/resultats?mot1=chat&op1=ET&mot2=chien&op2=OU&mot3=&op3=ET", "Metachercheur",
         advanced, "[ET]chat[OU]chien", "1"},
        {m + "/resultats?mot1=chat&op1=sauf&mot2=&op2=OU&mot3=souris&op3=ou&page=3",
         "Metachercheur", advanced, "[SAUF]chat[OU]souris", "3"},
    };
    LastSimpleSearch last;
    for (const Case& c : cases) {
        const EngineResult r = analyseEngineUrl(engines, last, c.address);
        EXPECT_EQ(r.isEngine, !c.name.empty()) << c.address;
        EXPECT_EQ(r.engineName, c.name) << c.address;
        EXPECT_EQ(queryKindText(r.queryType), c.type) << c.address;
        EXPECT_EQ(r.searchEquation, c.equation) << c.address;
        EXPECT_EQ(r.packet, c.packet) << c.address;
    }
}

}  // namespace
}  // namespace tovik
