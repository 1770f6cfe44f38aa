// The definition files shipped in the program folder: their lines load, and the addresses their
// comments show give what the comments say.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engines/analyser_url_moteur.h"
#include "engines/load_moteurs.h"
#include "io/local_file_system.h"
#include "support/fixtures.h"
#include "support/recording_dialogs.h"
#include "text/cp1252.h"
#include "text/text.h"

namespace tovik {
namespace {

const std::string kDataDir = std::string(TOVIK_SOURCE_DIR) + "/data";

class ShippedMoteursTest : public ::testing::Test {
protected:
    void SetUp() override { LoadMoteurs(env, kDataDir, moteurs); }

    LocalFileSystem fs;
    testing::RecordingDialogs dialogs;
    testing::FixedClock clock;
    testing::RecordingProgress progress;
    Env env{dialogs, fs, clock, progress};
    Moteurs moteurs;
};

std::size_t recordCount(const Moteurs& m) {
    return m.UrlValides.size() + m.UrlElimines.size() + m.AppelsSimples.size() +
           m.AppelsThematiques.size() + m.AppelsAvances.size() + m.AppelsIndirects.size() +
           m.RecherchesSimples.size() + m.RecherchesThematiques.size() +
           m.RecherchesAvancees.size() + m.AvancesComplexes.size();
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

TEST_F(ShippedMoteursTest, EveryLineIsADefinitionOrAComment) {
    std::vector<std::string> names;
    ASSERT_TRUE(fs.listFiles(moteurs.MoteursPath, names).ok());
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
    EXPECT_EQ(recordCount(moteurs), definitionLines);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ShippedMoteursTest, ReadmeAndFilterListAreWindowsText) {
    std::string bytes;
    expectWindowsText(kDataDir + "/Lisezmoi.txt", bytes);
    expectWindowsText(kDataDir + "/pub.txt", bytes);
}

TEST_F(ShippedMoteursTest, CommentedAddressesGiveWhatTheCommentsSay) {
    struct Case {
        std::string address, name, type, equation, packet;
    };
    const std::string avance(("Appel Avancé"_cp)), thematique(("Thématique"_cp)),
        avancee(("Avancée"_cp)), velo(("vélo électrique"_cp));
    const std::string t = "http://www.trouvetout.example", h = "http://www.hexannuaire.example",
                      m = "http://www.metachercheur.example";
    const Case cases[] = {
        {t + "/pages-perso/dupont.htm", "", "", "", ""},
        {t + "/", "Trouvetout", "Appel", "", ""},
        {t + "/accueil.html", "Trouvetout", "Appel", "", ""},
        {t + "/avance.html", "Trouvetout", avance, "", ""},
        {t + "/sortie?vers=http://www.site.example/", "Trouvetout", "Appel Indirect",
         "http://www.site.example/", ""},
        {t + "/recherche?q=v%E9lo+%E9lectrique&debut=10", "Trouvetout", "Simple", velo, "10"},
        {t + "/suite?debut=20", "Trouvetout", "Simple", velo, "20"},
        {t + "/recherche?avance=1&q=chat+noir&debut=0", "Trouvetout", avancee, "chat noir", "1"},
        {t + "/aide.html", "Trouvetout", "***", "", ""},
        {h + "/", "Hexannuaire", "Appel", "", ""},
        {h + "/index.html", "Hexannuaire", "Appel", "", ""},
        {h + "/rubriques/sport/cyclisme/", "Hexannuaire", thematique, "sport/cyclisme/", ""},
        {h + "/rubriques/", "Hexannuaire", thematique, "Appel", ""},
        {h + "/chercher?rub=sport&mots=v%E9lo&page=2", "Hexannuaire", thematique, "sport", "2"},
        {h + "/chercher?mots=randonn%E9e", "Hexannuaire", "Simple", std::string("randonnée"_cp),
         "1"},
        {m + "/formulaire.html", "Metachercheur", avance, "", ""},
        {m + "/resultats?q=chat", "Metachercheur", "Simple", "chat", "1"},
        {m + "/resultats?mot1=chat&op1=ET&mot2=chien&op2=OU&mot3=&op3=ET", "Metachercheur", avancee,
         "[ET]chat[OU]chien", "1"},
        {m + "/resultats?mot1=chat&op1=sauf&mot2=&op2=OU&mot3=souris&op3=ou&page=3",
         "Metachercheur", avancee, "[SAUF]chat[OU]souris", "3"},
    };
    DerniereRechercheSimple last;
    for (const Case& c : cases) {
        const ResultatMoteur r = analyser_url_moteur(moteurs, last, c.address);
        EXPECT_EQ(r.EstMoteur, !c.name.empty()) << c.address;
        EXPECT_EQ(r.NomMoteur, c.name) << c.address;
        EXPECT_EQ(r.TypeRequete, c.type) << c.address;
        EXPECT_EQ(r.EqRech, c.equation) << c.address;
        EXPECT_EQ(r.Paquet, c.packet) << c.address;
    }
}

}  // namespace
}  // namespace tovik
