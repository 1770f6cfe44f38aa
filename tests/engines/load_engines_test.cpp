#include "engines/load_engines.h"

#include <gtest/gtest.h>

#include <string>

#include "support/fixtures.h"
#include "support/read_breaking_file_system.h"
#include "support/recording_dialogs.h"

namespace tovik {
namespace {

using testing::crlf;
using testing::ReadBreakingFileSystem;
using testing::RecordingDialogs;
using testing::RecordingProgress;
using testing::TempDir;

std::string validLine(const std::string& name, const std::string& server) {
    return "[URL VALIDE]\t" + name + "\t" + server;
}

class LoadEnginesTest : public ::testing::Test {
protected:
    void load() { loadEngines(env, dir.path(), engines); }
    std::vector<std::string> validNames() const {
        std::vector<std::string> names;
        for (const EngineUrlLine& line : engines.validUrls) names.push_back(line.name);
        return names;
    }

    TempDir dir;
    ReadBreakingFileSystem fs;
    RecordingDialogs dialogs;
    testing::FixedClock clock;
    RecordingProgress progress;
    Env env{dialogs, fs, clock, progress};
    EngineDefinitions engines;
};

TEST_F(LoadEnginesTest, ReadsTheEngineFilesInByteOrderOfNames) {
    dir.write("Moteurs/moteur_divers.TXT", crlf({validLine("divers", "d")}));
    dir.write("Moteurs/Moteur_ancien.bak", crlf({validLine("ancien", "a")}));
    dir.write("Moteurs/Divers_Moteur.txt", crlf({validLine("pas un moteur", "x")}));
    dir.write("Moteurs/MOTEUR_B.txt", crlf({validLine("B1", "b"), validLine("B2", "b")}));
    dir.write("Moteurs/Moteur.txt", crlf({validLine("sans souligne", "x")}));
    dir.write("Moteurs/Moteur_dossier/Moteur_sous.txt", crlf({validLine("sous-dossier", "x")}));
    load();
    EXPECT_EQ(engines.folderPath, dir.path() + "\\Moteurs");
    EXPECT_EQ(validNames(), (std::vector<std::string>{"B1", "B2", "ancien", "divers"}));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(LoadEnginesTest, AcceptsCrLfAndBareLfAndKeepsBlanks) {
    dir.write("Moteurs/Moteur_a.txt",
              "[URL VALIDE]\tA\twww.a.fr \r\n"
              "[URL VALIDE]\tB\twww.b.fr\n"
              "[url valide]\tC\twww.c.fr\r\n"
              "[URL VALIDE] \tD\twww.d.fr\r\n"
              "\r\n"
              "[NOM MOTEUR]\r\n"
              "[URL VALIDE]\r\n"
              "[URL VALIDE]\tE\twww.e.fr\t\t\t\t\t\t\t10\r\n"
              "[URL VALIDE]\tF\twww.f.fr\t\t\t\t\t\t\r\n"
              "[URL VALIDE]\tG\twww.g.fr");
    load();
    EXPECT_EQ(validNames(), (std::vector<std::string>{"A", "B", "F", "G"}));
    EXPECT_EQ(engines.validUrls[0].url, "www.a.fr ");
    EXPECT_EQ(engines.validUrls[1].url, "www.b.fr");
}

TEST_F(LoadEnginesTest, StartsWithEmptyListsAtEveryLoad) {
    dir.write("Moteurs/Moteur_a.txt", crlf({validLine("A", "a")}));
    load();
    load();
    EXPECT_EQ(validNames(), (std::vector<std::string>{"A"}));
}

TEST_F(LoadEnginesTest, MissingFolderGivesEmptyListsWithoutMessage) {
    engines.validUrls.push_back({"ancien", "a", ""});
    load();
    EXPECT_TRUE(engines.validUrls.empty());
    EXPECT_EQ(engines.folderPath, dir.path() + "\\Moteurs");
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(LoadEnginesTest, AFileThatCannotBeReadAddsNothing) {
    dir.write("Moteurs/Moteur_1.txt", crlf({validLine("un", "1")}));
    dir.write("Moteurs/Moteur_2.txt", crlf({validLine("deux", "2")}));
    dir.write("Moteurs/Moteur_3.txt",
              crlf({validLine("trois", "3"), validLine("trois", "3"), validLine("trois", "3")}));
    dir.write("Moteurs/Moteur_4.txt", crlf({validLine("quatre", "4")}));
    fs.failPathContaining = "Moteur_2.txt";
    fs.readFailsAfter = 40;  // only Moteur_3.txt is longer: it breaks down after its first line
    load();
    EXPECT_EQ(validNames(), (std::vector<std::string>{"un", "quatre"}));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(LoadEnginesTest, BinaryFilesAddOnlyTheirWellFormedLines) {
    std::string binary;
    for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 37) % 256);
    binary += "\n" + validLine("cache", "c") + "\r\n";
    binary += std::string(70000, '\t') + "\r\n" + std::string(70000, '\0');
    dir.write("Moteurs/Moteur_binaire.dat", binary);
    load();
    EXPECT_EQ(validNames(), (std::vector<std::string>{"cache"}));
}

}  // namespace
}  // namespace tovik
