#include "engines/decode_url_text.h"

#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <string>

#include "text/cp1252.h"
#include "text/text.h"

namespace tovik {
namespace {

TEST(decodeUrlText, DecodesTheCodesOfItsTable) {
    struct Case {
        std::string encoded, decoded;
    } cases[] = {
        {"chat+noir", "chat noir"},
        {"chat%20noir", "chat noir"},
        {"%E9t%E9", std::string("été"_cp)},
        {"%e9t%e9", std::string("été"_cp)},
        {"%22loup%22", "'loup'"},
        {"caf%A0", "caf..."},
        {"%21", "..."},
        {"100%25+s%FBr", std::string("100...ûr"_cp)},
        {"", ""},
        {"%25", "%"},
        {"%2525", "%"},  // the "%" of %25 starts a code with what follows it
        {"%2541", "..."},
        {"%252F", "/"},
        {"%02", ">"},
        {"%2C%2f%2F%5C%26%3C%3E%2B", ",//\\&<>+"},
        {"%C0%FF%A1%BF", std::string("Àÿ¡¿"_cp)},
        {"%80%9F%AB%AC%AD%B6%BB", "....................."},
        {"%2522", "..."},  // the quote pass comes first: %22 made here is not a quote
        {"a%22%22b", "a''b"},
        {"%%%", "..."},
        {"%%%%", "...%"},
        {"%zz%", "...%"},
        {"+%2B+", " + "},
        // Today's engines encode in UTF-8: a run of codes that spells UTF-8 characters is read as
        // them, whatever case its digits; what is no UTF-8 decodes code by code as above.
        {"caf%C3%A9+cr%C3%A8me", std::string("café crème"_cp)},
        {"%c3%a0%20la", std::string("à la"_cp)},
        {"%C5%93uvre", std::string("...uvre")},  // œ is 0x9C in Windows-1252, not in the table
        {"%C3%A9%E9", std::string("Ã©é"_cp)},    // one run, not UTF-8 as a whole
        {"%C3", std::string("Ã"_cp)},
        {"%E2%82%AC", "..."},                    // €: 0x80, not in the table
        {"%E4%B8%AD", std::string("ä¸..."_cp)},  // a character Windows-1252 lacks
    };
    for (const Case& c : cases) EXPECT_EQ(decodeUrlText(c.encoded), c.decoded) << c.encoded;
}

TEST(decodeUrlText, LeavesAPercentWithoutTwoFollowingCharactersUnchanged) {
    EXPECT_EQ(decodeUrlText("chat%"), "chat%");
    EXPECT_EQ(decodeUrlText("chat%2"), "chat%2");
    EXPECT_EQ(decodeUrlText("chat%25"), "chat%");
    EXPECT_EQ(decodeUrlText("%E9%2"), std::string("é%2"_cp));
    EXPECT_EQ(decodeUrlText("%25%"), "%%");
    EXPECT_EQ(decodeUrlText("%"), "%");
}

TEST(decodeUrlText, HandlesLongTextsOfCodes) {
    EXPECT_EQ(decodeUrlText(std::string(99999, '%')), std::string(33333 * 3, '.'));
    std::string chained, expected;
    for (int i = 0; i < 15000; ++i) {
        chained += "%25%25";  // "%" then "%" & "%2", not a code, then the "5" left over
        expected += "...5";
    }
    EXPECT_EQ(decodeUrlText(chained + "20"), expected + "20");
    EXPECT_EQ(decodeUrlText(std::string(100000, '+')), std::string(100000, ' '));
}

// The decoding as it is described: a pass that always starts again from the first "%" of the text.
std::string decodeStepByStep(std::string text) {
    static const std::string codes =
        "02 20 24 25 27 2C 2F 40 5B 5C 5D 5E 60 7B 7C 7D 7E A1 A2 A3 A4 A5 A6 A7 A8 A9 AA AE AF "
        "B0 B1 B2 B3 B4 B5 B7 B8 B9 BA BC BD BE BF C0 C1 C2 C3 C4 C5 C6 C7 C8 C9 CA CB CC CD CE CF "
        "D0 D1 D2 D3 D4 D5 D6 D7 D8 D9 DA DB DC DD DE DF E0 E1 E2 E3 E4 E5 E6 E7 E8 E9 EA EB EC ED "
        "EE EF F0 F1 F2 F3 F4 F5 F6 F7 F8 F9 FA FB FC FD FE FF 2B 2F 26 3C 3E ";
    text = " " + replaceChar(text, '+', ' ');
    for (std::size_t p; (p = text.find("%22")) != std::string::npos;) text.replace(p, 3, "'");
    for (std::size_t p; (p = text.find('%')) != std::string::npos;) {
        if (text.size() - p < 3) break;
        const std::string code = toUpper(text.substr(p + 1, 2));
        std::size_t entry = codes.find(code + " ");
        if (code.find(' ') != std::string::npos || entry % 3 != 0) entry = std::string::npos;
        std::string value = "...";
        if (entry != std::string::npos)
            value = code == "02" ? ">"
                                 : std::string(1, static_cast<char>(std::stoi(code, nullptr, 16)));
        text.replace(p, 3, value);
    }
    return text.substr(1);
}

// Whether some run of codes of `text` spells UTF-8 beyond ASCII: the table above covers those.
bool spellsUtf8(const std::string& text) {
    static const std::regex run("(%[0-9A-Fa-f]{2})+");
    for (std::sregex_iterator m(text.begin(), text.end(), run), end; m != end; ++m) {
        std::string bytes, cp1252;
        for (std::size_t i = 0; i < m->str().size(); i += 3)
            bytes += static_cast<char>(std::stoi(m->str().substr(i + 1, 2), nullptr, 16));
        if (fromUtf8(bytes, cp1252) && cp1252 != bytes) return true;
    }
    return false;
}

TEST(decodeUrlText, AgreesWithTheStepByStepDecoding) {
    const std::string alphabet = "%%%2258AEFacf+ \xE9";
    std::mt19937 random(20020317);
    int compared = 0;
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        for (std::size_t n = random() % 14; n > 0; --n)
            text += alphabet[random() % alphabet.size()];
        if (spellsUtf8(text)) continue;
        ASSERT_EQ(decodeUrlText(text), decodeStepByStep(text)) << text;
        ++compared;
    }
    EXPECT_GT(compared, 19000);
}

}  // namespace
}  // namespace tovik
