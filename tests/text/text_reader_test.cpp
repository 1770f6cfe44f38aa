#include "text/text_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tovik {
namespace {

std::vector<std::string> fields(std::string_view bytes) {
    TextReader reader(bytes);
    std::vector<std::string> out;
    std::string f;
    while (reader.readField(f)) out.push_back(f);
    return out;
}

struct FieldCase {
    const char* name;
    std::string input;
    std::vector<std::string> expected;
};

TEST(TextReaderTest, FieldReadingRules) {
    const std::vector<FieldCase> cases = {
        {"quoted and bare fields", "\"a\",12,\"b c\"\r\n", {"a", "12", "b c"}},
        {"comma inside quotes", "\"x, y\",z\r\n", {"x, y", "z"}},
        {"blanks before a field skipped, trailing blanks of bare fields removed",
         "  \"a\",  7  ,x\r\n",
         {"a", "7", "x"}},
        {"blanks inside quotes kept", "\" a \"\r\n", {" a "}},
        {"line end is only a field end", "\"a\"\r\n\"b\"\n\"c\"", {"a", "b", "c"}},
        {"empty line is one empty field", "\"a\"\r\n\r\n\"b\"\r\n", {"a", "", "b"}},
        {"quoted field spans a line end", "\"deux\r\nlignes\",\"x\"\r\n", {"deux\r\nlignes", "x"}},
        {"text after a closing quote dropped", "\"a\"junk,\"b\"\r\n", {"a", "b"}},
        {"empty fields between commas", ",,\"x\"\r\n", {"", "", "x"}},
        {"comma at line end gives an empty field", "a,\r\nb\r\n", {"a", "", "b"}},
        {"unterminated quote runs to the end", "\"abc", {"abc"}},
        {"bare LF and bare CR end lines", "a\nb\rc", {"a", "b", "c"}},
        {"empty input has no field", "", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(fields(c.input), c.expected) << c.name;
}

TEST(TextReaderTest, TrailingEmptyLineGivesOneMoreEmptyField) {
    TextReader reader(std::string_view("\"a\"\r\n\r\n"));
    std::string f;
    ASSERT_TRUE(reader.readField(f));
    EXPECT_FALSE(reader.atEnd());
    ASSERT_TRUE(reader.readField(f));
    EXPECT_EQ(f, "");
    EXPECT_TRUE(reader.atEnd());
    EXPECT_FALSE(reader.readField(f));
}

// A field that several fields make (a page event's content) is read by appending: the trimming
// of a bare field must not reach the text already there.
TEST(TextReaderTest, AppendedFieldsTrimOnlyThemselves) {
    TextReader reader(std::string_view("\"a\"junk, b  ,\" c \"\r\n"));
    std::string out = "x ";
    ASSERT_TRUE(reader.appendField(out));
    EXPECT_EQ(out, "x a");
    out += ' ';
    ASSERT_TRUE(reader.appendField(out));
    EXPECT_EQ(out, "x a b");
    out += ";  ";
    ASSERT_TRUE(reader.appendField(out));
    EXPECT_EQ(out, "x a b;   c ");
    EXPECT_TRUE(reader.atEnd());
    EXPECT_FALSE(reader.appendField(out));
    EXPECT_EQ(out, "x a b;   c ");
}

TEST(TextReaderTest, LinesThenFieldsOnOneStream) {
    TextReader reader(std::string_view("version 4.3\r\ndupont\n\"a\",1\r\n"));
    std::string line, f;
    ASSERT_TRUE(reader.readLine(line));
    EXPECT_EQ(line, "version 4.3");
    ASSERT_TRUE(reader.readLine(line));
    EXPECT_EQ(line, "dupont");
    ASSERT_TRUE(reader.readField(f));
    EXPECT_EQ(f, "a");
    ASSERT_TRUE(reader.readField(f));
    EXPECT_EQ(f, "1");
    EXPECT_TRUE(reader.atEnd());
    EXPECT_FALSE(reader.readLine(line));
}

TEST(TextReaderTest, ItemsAreTrimmedFields) {
    TextReader reader(std::string_view("  [PASSWORD]  \r\n\"  CODE=ab  \" ignored, NOM=x \r\n"));
    std::vector<std::string> items;
    std::string item;
    while (reader.readItem(item)) items.push_back(item);
    EXPECT_EQ(items, (std::vector<std::string>{"[PASSWORD]", "CODE=ab", "NOM=x"}));
}

TEST(TextReaderTest, LongLineAcrossBufferRefills) {
    std::string big(200000, 'x');
    std::string input = "\"" + big + "\"," + big + "\r\n";
    auto got = fields(input);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], big);
    EXPECT_EQ(got[1], big);
}

}  // namespace
}  // namespace tovik
