#include "text/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/cp1252.h"
#include "text/csv_line.h"
#include "text/paths.h"

namespace tovik {
namespace {

TEST(Cp1252Test, LiteralsAreConvertedAtCompileTime) {
    constexpr std::string_view s = "Début é€œ"_cp;
    static_assert(s.size() == 9);
    EXPECT_EQ(s, std::string_view("D\xE9"
                                  "but \xE9\x80\x9C"));
    EXPECT_EQ(toUtf8(s), "Début é€œ");
}

TEST(Cp1252Test, Utf8RoundTripAndRefusals) {
    std::string out;
    EXPECT_TRUE(fromUtf8("Synthèse générale Œuvre Ÿ", out));
    EXPECT_EQ(toUtf8(out), "Synthèse générale Œuvre Ÿ");
    EXPECT_FALSE(fromUtf8("日本", out)) << "characters outside Windows-1252";
    EXPECT_FALSE(fromUtf8("\xC3", out)) << "truncated sequence";
    EXPECT_FALSE(fromUtf8("\xFF", out)) << "invalid byte";
    EXPECT_EQ(toUtf8("\x81"), "\xEF\xBF\xBD") << "undefined byte becomes U+FFFD";
}

TEST(TextTest, CaseFoldingCoversWindows1252Letters) {
    struct Case {
        std::string_view a, b;
        bool equal;
    };
    const Case cases[] = {
        {"ABC", "abc", true},
        {"ÉLÈVE"_cp, "élève"_cp, true},
        {"ŒUVRE ŠŽŸ"_cp, "œuvre šžÿ"_cp, true},
        {"×"_cp, "÷"_cp, false},  // not a letter pair
        {"ß"_cp, "ÿ"_cp, false},
        {"a", "ab", false},
    };
    for (const auto& c : cases) EXPECT_EQ(equalsNoCase(c.a, c.b), c.equal) << toUtf8(c.a);
    EXPECT_EQ(toUpper("code é"_cp), "CODE É"_cp);
}

TEST(TextTest, FindWithoutRegardToCase) {
    EXPECT_EQ(findNoCase("www.Regie.COM/x", "regie.com"), 4u);
    EXPECT_EQ(findNoCase("abc", ""), std::string_view::npos);
    EXPECT_EQ(findNoCase("", ""), std::string_view::npos);
    EXPECT_EQ(findNoCase("ab", "abc"), std::string_view::npos);
    EXPECT_EQ(findNoCase("aXbxb", "XB", 2), 3u);
    EXPECT_EQ(findNoCase("abcabc", "abc", 4), std::string_view::npos);
    EXPECT_EQ(findNoCase("abc", "c", 9), std::string_view::npos);
}

// Every text of up to four characters over letters of both forms (accented ones, and the pair
// whose forms lie far apart, included): the first match, whichever form stands first.
TEST(TextTest, FindWithoutRegardToCaseAgreesWithComparingEveryPlace) {
    const std::string_view alphabet = "aAbB\xC9\xE9\x9F\xFF\xDF.-";
    std::vector<std::string> texts = {""};
    for (std::size_t from = 0; texts.size() < 20000; ++from)
        for (char c : alphabet) texts.push_back(texts[from] + c);
    const std::vector<std::string> needles = {"a", "B", "\xE9", "\xFF", "\x9F\xDF", "ab", "Ba"};
    for (const std::string& hay : texts) {
        for (const std::string& needle : needles) {
            std::size_t expected = std::string_view::npos;
            for (std::size_t i = 0; i + needle.size() <= hay.size(); ++i)
                if (equalsNoCase(std::string_view(hay).substr(i, needle.size()), needle)) {
                    expected = i;
                    break;
                }
            EXPECT_EQ(findNoCase(hay, needle), expected) << toUtf8(hay) << " / " << toUtf8(needle);
        }
    }
}

TEST(TextTest, TrimRemovesSpacesOnly) {
    EXPECT_EQ(trimSpaces("  a b  "), "a b");
    EXPECT_EQ(trimSpaces("\ta\t"), "\ta\t");
    EXPECT_EQ(trimSpaces("   "), "");
}

TEST(TextTest, NumberFields) {
    EXPECT_EQ(parseInt32("10"), 10);
    EXPECT_EQ(parseInt32("-3"), -3);
    EXPECT_EQ(parseInt32("+7"), 7);
    EXPECT_EQ(parseInt32("2147483647"), 2147483647);
    EXPECT_FALSE(parseInt32("2147483648"));
    EXPECT_FALSE(parseInt32("1e3"));
    EXPECT_FALSE(parseInt32(" 1"));
    EXPECT_FALSE(parseInt32("-"));
    EXPECT_FALSE(parseInt32(""));
    EXPECT_FALSE(parseInt32("99999999999999999999999"));
    EXPECT_EQ(parseInt16("32767"), 32767);
    EXPECT_FALSE(parseInt16("32768"));
}

TEST(CsvLineTest, QuotedTextsBareNumbersCrLf) {
    EXPECT_EQ(CsvLine().text("a").number(-4).raw("").text("b").line(), "\"a\",-4,,\"b\"\r\n");
    EXPECT_EQ(quotesToApostrophes("un \"mot\""), "un 'mot'");
}

TEST(PathsTest, BackslashJoinAndBothSeparatorsWhenTakingApart) {
    EXPECT_EQ(joinPath("/home/ana/Users", "dupont"), "/home/ana/Users\\dupont");
    EXPECT_EQ(folderPart("D:\\a\\b.csv"), "D:\\a");
    EXPECT_EQ(namePart("D:\\a\\b.csv"), "b.csv");
    EXPECT_EQ(folderPart("/home/x\\at/b.csv"), "/home/x\\at");
    EXPECT_EQ(namePart("b.csv"), "b.csv");
    EXPECT_EQ(folderPart("b.csv"), "");
}

}  // namespace
}  // namespace tovik
