// The program's folder: portable beside Moteurs/, per user when installed, the option first; and
// the first start of an installed copy, which seeds the user's folder from the shipped data.
#include "run/program_folder.h"

#include <gtest/gtest.h>

#include "support/faulty_file_system.h"
#include "support/fixtures.h"
#include "support/recording_dialogs.h"

namespace tovik {
namespace {

using testing::FaultyFileSystem;
using testing::FixedClock;
using testing::RecordingDialogs;
using testing::RecordingProgress;
using testing::TempDir;

// "@" in a case stands for the temporary folder.
struct FolderCase {
    const char* name;
    const char* executableFolder;
    std::optional<std::string> programDirOption;
    std::optional<std::string> xdgDataHome;
    std::optional<std::string> home;
    ProgramFolderError error;
    const char* programDir;
    const char* helpFolder;
    const char* shippedDir;
    const char* nativeFolder;
};

std::string expand(const char* pattern, const std::string& temp) {
    std::string text(pattern);
    for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at))
        text.replace(at, 1, temp), at += temp.size();
    return text;
}

TEST(ProgramFolderTest, ChoiceFromTheExecutableFolderTheOptionAndTheEnvironment) {
    TempDir temp;
    temp.makeFolder("portable/Moteurs");
    temp.makeFolder("usr/bin");
    const FolderCase cases[] = {
        {"portable: the executable beside Moteurs/",
         "@/portable",
         {},
         "/xdg",
         "/home/ana",
         ProgramFolderError::None,
         "@/portable",
         "@/portable\\aide",
         "",
         ""},
        {"the option wins over a portable folder",
         "@/portable",
         "/opt/prog",
         {},
         {},
         ProgramFolderError::None,
         "/opt/prog",
         "/opt/prog\\aide",
         "",
         ""},
        {"the option wins over an installed copy", "@/usr/bin", "/opt/prog", "/xdg", "/home/ana",
         ProgramFolderError::None, "/opt/prog", "/opt/prog\\aide", "", ""},
        {"installed: XDG_DATA_HOME",
         "@/usr/bin",
         {},
         "/xdg/data",
         "/home/ana",
         ProgramFolderError::None,
         "/xdg/data/tovik-at",
         "@/usr/share/tovik-at/aide",
         "@/usr/share/tovik-at",
         ""},
        {"installed: XDG_DATA_HOME with final slashes",
         "@/usr/bin/",
         {},
         "/xdg/data//",
         {},
         ProgramFolderError::None,
         "/xdg/data/tovik-at",
         "@/usr/share/tovik-at/aide",
         "@/usr/share/tovik-at",
         ""},
        {"installed: an empty XDG_DATA_HOME means HOME/.local/share",
         "@/usr/bin",
         {},
         "",
         "/home/ana",
         ProgramFolderError::None,
         "/home/ana/.local/share/tovik-at",
         "@/usr/share/tovik-at/aide",
         "@/usr/share/tovik-at",
         ""},
        {"installed: a relative XDG_DATA_HOME is ignored",
         "@/usr/bin",
         {},
         "data",
         "/home/ana/",
         ProgramFolderError::None,
         "/home/ana/.local/share/tovik-at",
         "@/usr/share/tovik-at/aide",
         "@/usr/share/tovik-at",
         ""},
        {"installed: HOME is the root",
         "@/usr/bin",
         {},
         {},
         "/",
         ProgramFolderError::None,
         "/.local/share/tovik-at",
         "@/usr/share/tovik-at/aide",
         "@/usr/share/tovik-at",
         ""},
        {"installed without XDG_DATA_HOME nor HOME",
         "@/usr/bin",
         {},
         {},
         "",
         ProgramFolderError::NoDataHome,
         "",
         "",
         "",
         ""},
        {"an executable folder that Windows-1252 cannot hold",
         "@/日本",
         {},
         "/xdg",
         {},
         ProgramFolderError::NotRepresentable,
         "",
         "",
         "",
         "@/日本"},
        {"a data folder that Windows-1252 cannot hold",
         "@/usr/bin",
         {},
         "/données/日本",
         {},
         ProgramFolderError::NotRepresentable,
         "",
         "",
         "",
         "/données/日本/tovik-at"},
        {"an executable folder with an accent",
         "@/usr/bin",
         {},
         "/données",
         {},
         ProgramFolderError::None,
         "/donn\xE9"
         "es/tovik-at",
         "@/usr/share/tovik-at/aide",
         "@/usr/share/tovik-at",
         ""},
    };
    testing::FaultyFileSystem fs;
    for (const FolderCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramFolderSources sources{expand(c.executableFolder, temp.path()),
                                           c.programDirOption, c.xdgDataHome, c.home};
        const ProgramFolderChoice choice = chooseProgramFolder(fs, sources);
        EXPECT_EQ(choice.error, c.error);
        EXPECT_EQ(choice.nativeFolder, expand(c.nativeFolder, temp.path()));
        if (c.error != ProgramFolderError::None) continue;
        EXPECT_EQ(choice.folder.programDir, expand(c.programDir, temp.path()));
        EXPECT_EQ(choice.folder.helpFolder, expand(c.helpFolder, temp.path()));
        EXPECT_EQ(choice.folder.shippedDir, expand(c.shippedDir, temp.path()));
        EXPECT_EQ(choice.folder.installed(), *c.shippedDir != '\0');
    }
}

// "@" stands for the temporary folder. The folder "readonly" cannot be written.
struct WindowsFolderCase {
    const char* name;
    const char* executableFolder;
    std::optional<std::string> programDirOption;
    std::optional<std::string> appData;
    ProgramFolderError error;
    const char* programDir;
    const char* helpFolder;
    const char* shippedDir;
    const char* nativeFolder;
};

TEST(ProgramFolderTest, WindowsChoiceFromTheUnpackedFolderTheOptionAndAppData) {
    TempDir temp;
    temp.makeFolder("zip/Moteurs");
    temp.makeFolder("readonly/Moteurs");
    temp.makeFolder("alone");
    const WindowsFolderCase cases[] = {
        {"the unpacked folder, which can be written",
         "@/zip",
         {},
         "C:\\Users\\ana\\AppData",
         ProgramFolderError::None,
         "@/zip",
         "@/zip\\aide",
         "",
         ""},
        {"the option wins over the executable taken alone",
         "@/alone",
         "D:\\prog",
         {},
         ProgramFolderError::None,
         "D:\\prog",
         "D:\\prog\\aide",
         "",
         ""},
        {"the executable taken alone out of its folder",
         "@/alone",
         {},
         "C:\\AppData",
         ProgramFolderError::NoEngines,
         "",
         "",
         "",
         "@/alone"},
        {"a folder that cannot be written: a folder of the user under APPDATA",
         "@/readonly",
         {},
         "C:\\Users\\ana\\AppData\\Roaming\\",
         ProgramFolderError::None,
         "C:\\Users\\ana\\AppData\\Roaming\\tovik-at",
         "@/readonly\\aide",
         "@/readonly",
         ""},
        {"an accent in APPDATA",
         "@/readonly",
         {},
         "C:\\Users\\Hélène",
         ProgramFolderError::None,
         "C:\\Users\\H\xE9l\xE8ne\\tovik-at",
         "@/readonly\\aide",
         "@/readonly",
         ""},
        {"a folder that cannot be written, and no APPDATA",
         "@/readonly",
         {},
         {},
         ProgramFolderError::None,
         "@/readonly",
         "@/readonly\\aide",
         "",
         ""},
        {"an empty APPDATA",
         "@/readonly",
         {},
         "",
         ProgramFolderError::None,
         "@/readonly",
         "@/readonly\\aide",
         "",
         ""},
        {"an APPDATA that Windows-1252 cannot hold",
         "@/readonly",
         {},
         "C:\\Users\\日本",
         ProgramFolderError::NotRepresentable,
         "",
         "",
         "",
         "C:\\Users\\日本\\tovik-at"},
        {"an executable folder that Windows-1252 cannot hold",
         "@/日本",
         {},
         "C:\\AppData",
         ProgramFolderError::NotRepresentable,
         "",
         "",
         "",
         "@/日本"},
    };
    FaultyFileSystem fs;
    fs.failPathContaining = "readonly";
    fs.failOnlyChanges = true;
    for (const WindowsFolderCase& c : cases) {
        SCOPED_TRACE(c.name);
        const WindowsFolderSources sources{expand(c.executableFolder, temp.path()),
                                           c.programDirOption, c.appData};
        const ProgramFolderChoice choice = chooseWindowsProgramFolder(fs, sources);
        EXPECT_EQ(choice.error, c.error);
        EXPECT_EQ(choice.nativeFolder, expand(c.nativeFolder, temp.path()));
        if (c.error != ProgramFolderError::None) continue;
        EXPECT_EQ(choice.folder.programDir, expand(c.programDir, temp.path()));
        EXPECT_EQ(choice.folder.helpFolder, expand(c.helpFolder, temp.path()));
        EXPECT_EQ(choice.folder.shippedDir, expand(c.shippedDir, temp.path()));
    }
    // The test of the folder leaves nothing behind.
    EXPECT_EQ(temp.names("zip"), std::vector<std::string>{"Moteurs"});
}

// The zip unpacked where the operator cannot write (a folder of the administrator's): the first
// start makes the folder of the user, levels included, and copies the shipped files into it.
TEST(ProgramFolderTest, AnUnpackedFolderThatCannotBeWrittenSeedsAFolderOfTheUser) {
    TempDir temp;
    temp.write("readonly/Moteurs/Moteur_a.txt", "a\r\n");
    temp.write("readonly/pub.txt", "[TYPE 1]\r\n");
    temp.write("readonly/Lisezmoi.txt", "Lisez-moi\r\n");
    temp.makeFolder("Users/ana");
    FaultyFileSystem fs;
    fs.failPathContaining = "readonly";
    fs.failOnlyChanges = true;
    const ProgramFolderChoice choice = chooseWindowsProgramFolder(
        fs, {temp.path() + "/readonly", {}, temp.path() + "/Users/ana/AppData/Roaming"});
    ASSERT_EQ(choice.error, ProgramFolderError::None);
    RecordingDialogs dialogs;
    FixedClock clock;
    RecordingProgress progress;
    Env env{dialogs, fs, clock, progress};
    prepareProgramFolder(env, choice.folder);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(temp.read("Users/ana/AppData/Roaming/tovik-at/Moteurs/Moteur_a.txt"), "a\r\n");
    EXPECT_EQ(temp.read("Users/ana/AppData/Roaming/tovik-at/pub.txt"), "[TYPE 1]\r\n");
    EXPECT_EQ(temp.read("Users/ana/AppData/Roaming/tovik-at/Lisezmoi.txt"), "Lisez-moi\r\n");
}

class PrepareProgramFolderTest : public ::testing::Test {
protected:
    PrepareProgramFolderTest() {
        temp.write("share/Moteurs/Moteur_a.txt", "a\r\n");
        temp.write("share/Moteurs/Moteur_b.txt", "b\r\n");
        temp.write("share/pub.txt", "[TYPE 1]\r\n");
        temp.write("share/Lisezmoi.txt", "Lisez-moi\r\n");
        folder.programDir = temp.path() + "/home/.local/share/tovik-at";
        folder.helpFolder = temp.path() + "/share/aide";
        folder.shippedDir = temp.path() + "/share";
    }

    TempDir temp;
    RecordingDialogs dialogs;
    FaultyFileSystem fs;
    FixedClock clock;
    RecordingProgress progress;
    Env env{dialogs, fs, clock, progress};
    ProgramFolder folder;
};

TEST_F(PrepareProgramFolderTest, FirstStartCopiesTheShippedDataIntoANewFolder) {
    prepareProgramFolder(env, folder);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(temp.read("home/.local/share/tovik-at/Moteurs/Moteur_a.txt"), "a\r\n");
    EXPECT_EQ(temp.read("home/.local/share/tovik-at/Moteurs/Moteur_b.txt"), "b\r\n");
    EXPECT_EQ(temp.read("home/.local/share/tovik-at/pub.txt"), "[TYPE 1]\r\n");
    EXPECT_EQ(temp.read("home/.local/share/tovik-at/Lisezmoi.txt"), "Lisez-moi\r\n");
    EXPECT_FALSE(temp.exists("home/.local/share/tovik-at/tovik.ini"));  // start-up writes it
}

// What the operator changed or removed stays so; only a missing pub.txt or Lisezmoi.txt, or a
// missing Moteurs/ as a whole, comes back.
TEST_F(PrepareProgramFolderTest, LaterStartsKeepTheOperatorsChanges) {
    temp.write("home/.local/share/tovik-at/Moteurs/Moteur_a.txt", "changed\r\n");
    temp.write("home/.local/share/tovik-at/pub.txt", "[TYPE 2]\r\n");
    prepareProgramFolder(env, folder);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(temp.read("home/.local/share/tovik-at/Moteurs/Moteur_a.txt"), "changed\r\n");
    EXPECT_FALSE(temp.exists("home/.local/share/tovik-at/Moteurs/Moteur_b.txt"));
    EXPECT_EQ(temp.read("home/.local/share/tovik-at/pub.txt"), "[TYPE 2]\r\n");
    EXPECT_EQ(temp.read("home/.local/share/tovik-at/Lisezmoi.txt"), "Lisez-moi\r\n");
}

TEST_F(PrepareProgramFolderTest, APortableFolderIsLeftAlone) {
    folder.shippedDir.clear();
    prepareProgramFolder(env, folder);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(fs.changes(), 0);
    EXPECT_FALSE(temp.exists("home"));
}

// Each way the first start can fail names what is missing in one box; start-up goes on.
TEST_F(PrepareProgramFolderTest, AFailedCopyIsShownInOneBox) {
    struct Case {
        const char* failing;  // a part of the failing paths
        bool onlyChanges;
        const char* named;  // a part of the path the box names
    };
    const Case cases[] = {
        {"/home", true, "/home/.local/share/tovik-at\n"},
        {"tovik-at\\Moteurs", true, "tovik-at\\Moteurs\n"},
        {"Moteur_b", true, "Moteurs\\Moteur_b.txt"},
        {"share\\pub.txt", false, "tovik-at\\pub.txt"},
        {"share\\Moteurs", false, "tovik-at\\Moteurs\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failing);
        TempDir fresh;
        fresh.write("share/Moteurs/Moteur_a.txt", "a\r\n");
        fresh.write("share/Moteurs/Moteur_b.txt", "b\r\n");
        fresh.write("share/pub.txt", "[TYPE 1]\r\n");
        fresh.write("share/Lisezmoi.txt", "Lisez-moi\r\n");
        ProgramFolder f{fresh.path() + "/home/.local/share/tovik-at", "", fresh.path() + "/share"};
        RecordingDialogs boxes;
        FaultyFileSystem faulty;
        faulty.failPathContaining = c.failing;
        faulty.failOnlyChanges = c.onlyChanges;
        Env e{boxes, faulty, clock, progress};
        prepareProgramFolder(e, f);
        ASSERT_EQ(boxes.messages.size(), std::size_t(1));
        EXPECT_EQ(boxes.messages[0].icon, Icon::Warning);
        EXPECT_NE((boxes.messages[0].text + "\n").find(c.named), std::string::npos)
            << boxes.messages[0].text;
    }
}

}  // namespace
}  // namespace tovik
