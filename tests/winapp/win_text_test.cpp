#include "winapp/win_text.h"

#include <gtest/gtest.h>

#include "text/cp1252.h"

namespace tovik {
namespace {

struct CodePageCase {
    std::string cp1252;
    std::wstring wide;
};

// The texts of the logic shown in the window and what the operator picks coming back: the letters
// of French, and the bytes 0x80-0x9F, which Windows-1252 does not give to Latin-1's controls.
TEST(WinText, Windows1252AndUtf16GoBothWays) {
    const CodePageCase cases[] = {
        {"", L""},
        {"Dossier utilisateurs", L"Dossier utilisateurs"},
        {std::string("Synthèse générale"_cp), L"Synth\u00e8se g\u00e9n\u00e9rale"},
        {std::string("\x80 \x9c \x8c \x85 \x96"), L"\u20ac \u0153 \u0152 \u2026 \u2013"},
        {std::string("Z:\\tmp\\\xc9l\xe8ve\\at"), L"Z:\\tmp\\\u00c9l\u00e8ve\\at"},
        {std::string("a\r\nb"), L"a\r\nb"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toWide(c.cp1252), c.wide) << c.cp1252;
        EXPECT_EQ(fromWide(c.wide), c.cp1252) << c.cp1252;
    }
}

// A path with a character the code page lacks must be refused, never turned into a look-alike
// ("Ā" into "A") that names another file.
TEST(WinText, ACharacterTheCodePageLacksIsRefused) {
    for (const std::wstring text : {L"\u0100", L"dossier \u4e2d", L"\u0391lpha", L"x\u2192y"})
        EXPECT_EQ(fromWide(text), std::nullopt);
}

TEST(WinText, EveryLineEndBecomesCrLf) {
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"", L""},
        {L"a\nb", L"a\r\nb"},
        {L"a\r\nb", L"a\r\nb"},
        {L"a\rb", L"a\r\nb"},
        {L"a\r\n\nb\r", L"a\r\n\r\nb\r\n"},
        {L"\n\n", L"\r\n\r\n"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(withCrLf(text), expected);
}

}  // namespace
}  // namespace tovik
