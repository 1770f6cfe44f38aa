/*
 * Tests readFolderSection, which reads a MODE= line and a REPERTOIRE= line from the front of a
 * string_view. It returns the resolved folder, or an empty string when the folder is not valid,
 * and stores the same value in config.relativeBasePath. The parameterised suites build one CRLF
 * section per row, set the base first, and then check both the result and the new base. The last
 * test checks only how far the view was advanced, so it pins down which lines count as read.
 */
#include <gtest/gtest.h>

#include "config/config.h"
#include "config/read_folder_section.h"

namespace tovik {
namespace {

// One table row: a whole MODE= line, the raw folder, the base it is resolved against and the
// expected result.
struct FolderCase {
    const char* mode;
    const char* folder;    // the value after REPERTOIRE=
    const char* base;      // relativeBasePath before the section
    const char* expected;  // empty: not valid
};

// Sets the base before reading because relative folders are resolved against it. For example, mode
// "MODE=ABSOLUTE" with folder "D:\\" becomes the text "MODE=ABSOLUTE\r\nREPERTOIRE=D:\\\r\n".
std::string readSection(const FolderCase& c, Config& config) {
    config.relativeBasePath = c.base;
    std::string text = std::string(c.mode) + "\r\nREPERTOIRE=" + c.folder + "\r\n";
    // readFolderSection advances the view it is given, so it needs a named view; text outlives the
    // call, so the view stays valid.
    std::string_view view = text;
    return readFolderSection(config, view);
}

class FolderResolution : public ::testing::TestWithParam<FolderCase> {};

TEST_P(FolderResolution, GivesTheFolderOrNothing) {
    const FolderCase& c = GetParam();
    Config config;
    std::string folder = readSection(c, config);
    // The streamed values name the failing row, since every suite shares this one test body.
    EXPECT_EQ(folder, c.expected) << c.mode << " " << c.folder << " against " << c.base;
    // The next relative folder is resolved against this one (empty when not valid).
    EXPECT_EQ(config.relativeBasePath, c.expected);
}

// A drive-letter base for the Windows-style cases; kHostProg below is a slash-rooted base for the
// host-style ones.
constexpr const char* kProg = "C:\\Outils\\Analyse";
constexpr const char* kHostProg = "/home/ana/prog";

// Absolute Windows-style rows: one trailing backslash is dropped ("D:\\" gives "D:"), and UNC
// paths are accepted. A "." or trailing-dot component, a third leading backslash, a missing or
// digit drive, an empty value, "..", the characters * ? " / :, or a doubled backslash all give
// empty.
INSTANTIATE_TEST_SUITE_P(
    Absolute, FolderResolution,
    ::testing::Values(FolderCase{"MODE=ABSOLUTE", "D:\\Classes\\", kProg, "D:\\Classes"},
                      FolderCase{"MODE=ABSOLUTE", "D:\\", kProg, "D:"},
                      FolderCase{"MODE=ABSOLUTE", "d:\\cours 2002\\eleves", kProg,
                                 "d:\\cours 2002\\eleves"},
                      FolderCase{"MODE=ABSOLUTE", "\\\\serveur\\partage\\eleves", kProg,
                                 "\\\\serveur\\partage\\eleves"},
                      FolderCase{"MODE=ABSOLUTE", "\\\\serveur\\.\\eleves", kProg, ""},
                      FolderCase{"MODE=ABSOLUTE", "\\\\serveur\\partage.\\eleves", kProg, ""},
                      FolderCase{"MODE=ABSOLUTE", "\\\\\\serveur", kProg, ""},
                      FolderCase{"MODE=ABSOLUTE", "Classes", kProg, ""},
                      FolderCase{"MODE=ABSOLUTE", "D", kProg, ""},
                      FolderCase{"MODE=ABSOLUTE", "1:\\Classes", kProg, ""},
                      FolderCase{"MODE=ABSOLUTE", "", kProg, ""},
                      FolderCase{"MODE=ABSOLUTE", "D:\\a\\..\\b", kProg, ""},
                      FolderCase{"MODE=ABSOLUTE", "D:\\a*b", kProg, ""},
                      FolderCase{"MODE=ABSOLUTE", "D:\\a?b", kProg, ""},
                      FolderCase{"MODE=ABSOLUTE", "D:\\a\"b", kProg, ""},
                      FolderCase{"MODE=ABSOLUTE", "D:\\a/b", kProg, ""},
                      FolderCase{"MODE=ABSOLUTE", "D:\\a:b", kProg, ""},
                      FolderCase{"MODE=ABSOLUTE", "D:\\a\\\\b", kProg, ""},
                      FolderCase{"MODE=ABSOLUTE", "D:\\Classes\\\\", kProg, ""}));

// Slash-rooted paths are kept as written, backslashes included. A trailing backslash is dropped,
// but a trailing slash, "/" alone, "//", "..", * | <, a doubled backslash or a colon give empty.
// Under MODE=RELATIVE such a path is refused.
INSTANTIATE_TEST_SUITE_P(
    HostAbsolute, FolderResolution,
    ::testing::Values(FolderCase{"MODE=ABSOLUTE", "/home/ana/Users", kProg, "/home/ana/Users"},
                      FolderCase{"MODE=ABSOLUTE", "/home/ana\\Users", kProg, "/home/ana\\Users"},
                      FolderCase{"MODE=ABSOLUTE", "/home/ana/Users\\", kProg, "/home/ana/Users"},
                      FolderCase{"MODE=ABSOLUTE", "/home/ana/Users/", kProg, ""},
                      FolderCase{"MODE=ABSOLUTE", "/", kProg, ""},
                      FolderCase{"MODE=ABSOLUTE", "/home//ana", kProg, ""},
                      FolderCase{"MODE=ABSOLUTE", "/home/../etc", kProg, ""},
                      FolderCase{"MODE=ABSOLUTE", "/home/a*b", kProg, ""},
                      FolderCase{"MODE=ABSOLUTE", "/home/a|b", kProg, ""},
                      FolderCase{"MODE=ABSOLUTE", "/home/a<b", kProg, ""},
                      FolderCase{"MODE=ABSOLUTE", "/home/a\\\\b", kProg, ""},
                      FolderCase{"MODE=ABSOLUTE", "/mnt/c:/x", kProg, ""},
                      FolderCase{"MODE=RELATIVE", "/home/ana", kProg, ""}));

// A relative folder must start with "\\" or "..\\", and each "..\\" strips one component from the
// base. For example, "..\\..\\x" on C:\\Outils\\Analyse drops Analyse, then Outils, giving C:\\x,
// while a third climb gives empty. On a slash base, "..\\Users" cuts at the last "/":
// /home/ana\\Users.
INSTANTIATE_TEST_SUITE_P(
    Relative, FolderResolution,
    ::testing::Values(
        FolderCase{"MODE=RELATIVE", "..\\Utilisateurs", kProg, "C:\\Outils\\Utilisateurs"},
        FolderCase{"MODE=RELATIVE", "\\Utilisateurs", kProg, "C:\\Outils\\Analyse\\Utilisateurs"},
        FolderCase{"MODE=RELATIVE", "..\\..\\x", kProg, "C:\\x"},
        FolderCase{"MODE=RELATIVE", "..\\..\\..\\x", kProg, ""},
        FolderCase{"MODE=RELATIVE", "Utilisateurs", kProg, ""},
        FolderCase{"MODE=RELATIVE", "..Utilisateurs", kProg, ""},
        FolderCase{"MODE=RELATIVE", "\\..\\x", kProg, "C:\\Outils\\x"},
        FolderCase{"MODE=RELATIVE", "\\a.\\b", kProg, "C:\\Outils\\Analyse\\a.\\b"},
        // Every "..\" climbs one level, wherever it stands.
        FolderCase{"MODE=RELATIVE", "\\a\\..\\x", kProg, "C:\\Outils\\x"},
        FolderCase{"MODE=RELATIVE", "..\\a\\..\\x", kProg, "C:\\x"},
        FolderCase{"MODE=RELATIVE", "C:\\x", kProg, ""},
        FolderCase{"MODE=RELATIVE", "\\\\x", kProg, ""},
        FolderCase{"MODE=RELATIVE", "\\a*b", kProg, ""},
        FolderCase{"MODE=RELATIVE", "..\\Users", kHostProg, "/home/ana\\Users"},
        FolderCase{"MODE=RELATIVE", "..\\..\\..\\Users", kHostProg, "\\Users"},
        FolderCase{"MODE=RELATIVE", "\\Users", kHostProg, "/home/ana/prog\\Users"},
        FolderCase{"MODE=RELATIVE", "\\x", "", "\\x"},
        FolderCase{"MODE=RELATIVE", "..\\x", "", ""}));

// Checks only what is left of the text, so it shows which malformed or out-of-order input is left
// untouched for the caller.
TEST(readFolderSection, ConsumesOnlyWhatItReads) {
    struct Case {
        const char* text;
        const char* left;  // what remains of the text
    };
    const Case cases[] = {
        // A MODE= line that is not exactly one of the two modes is not consumed.
        {"mode=absolute\r\nREPERTOIRE=D:\\x\r\n", "mode=absolute\r\nREPERTOIRE=D:\\x\r\n"},
        {"MODE=Complet\r\n", "MODE=Complet\r\n"},
        // REPERTOIRE= before MODE=: the section is ignored.
        {"REPERTOIRE=D:\\x\r\nMODE=ABSOLUTE\r\n", "REPERTOIRE=D:\\x\r\nMODE=ABSOLUTE\r\n"},
        // MODE= stays consumed when no REPERTOIRE= line follows.
        {"MODE=ABSOLUTE\r\n[PUB_PATH]\r\n", "[PUB_PATH]\r\n"},
        {"MODE=ABSOLUTE\r\nREPERTOIRE=D:\\x\r\n[PUB_PATH]\r\n", "[PUB_PATH]\r\n"},
        {"MODE=ABSOLUTE", "MODE=ABSOLUTE"},
    };
    for (const auto& c : cases) {
        Config config;
        // The base is non-empty, so a failure to consume cannot come from an empty base.
        config.relativeBasePath = "C:\\prog";
        std::string_view text = c.text;
        // The returned folder is ignored here; the previous test covers it.
        readFolderSection(config, text);
        EXPECT_EQ(text, c.left) << c.text;
    }
}

}  // namespace
}  // namespace tovik
