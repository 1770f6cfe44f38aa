/*
 * Tests the reading and writing of trace events: one line per event, made of quoted or bare fields
 * that give date, time, numeric code, short name, window and content. readEvents skips the two
 * header lines and calls readEvent until the reader is exhausted or a read fails. Fields are
 * counted regardless of line ends, so missing and surplus fields shift into the neighbouring
 * events. The tests also cover splitting content at semicolons, the code name table, and
 * traceLine's output read back through readEvent.
 */
#include "trace/trace_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fixtures.h"
#include "text/text_reader.h"

namespace tovik {
namespace {

using testing::crlf;

// Every event of the bytes (after the two header lines), and whether the last read succeeded.
struct ReadAll {
    std::vector<TraceEvent> events;
    bool endedInsideEvent = false;
};

// Stops at the first failed read, so events after a malformed one are never collected.
ReadAll readEvents(const std::string& bytes) {
    TextReader reader(bytes);
    std::string header;
    // The two header lines are read and discarded without checking them.
    reader.readLine(header);
    reader.readLine(header);
    ReadAll result;
    while (!reader.atEnd()) {
        TraceEvent event;
        if (!readEvent(reader, event)) {
            result.endedInsideEvent = true;
            break;
        }
        result.events.push_back(event);
    }
    return result;
}

const std::string kHeader = crlf({"version 4.3", "dupont"});

// How many content fields follow the window depends on the code: three for 10, two for 41, one for
// 1 and 13; readEvent joins them with ";" into one content string.
TEST(readEvent, ReadsEachContentFamily) {
    auto read = readEvents(
        kHeader +
        crlf({
            R"("12/03/2002","10:15:30",1,"OSess",0,"debut")",
            R"("12/03/2002","10:15:31",10,"DNav",2,"origine : lien","vers cadre : haut","http://a.fr/x?q=1,2")",
            R"("12/03/2002","10:15:32",41,"MDown",-3,"<A IMG >","http://b.fr/")",
            R"("12/03/2002","10:15:33",13,"FNav",2,"http://a.fr/x")",
        }));
    ASSERT_FALSE(read.endedInsideEvent);
    ASSERT_EQ(read.events.size(), 4u);
    EXPECT_EQ(read.events[0].date, "12/03/2002");
    EXPECT_EQ(read.events[0].time, "10:15:30");
    EXPECT_EQ(toNumber(read.events[0].code), 1);
    EXPECT_EQ(read.events[0].content, "debut");
    EXPECT_EQ(read.events[1].window, 2);
    // Commas inside a quoted field stay part of the address.
    EXPECT_EQ(read.events[1].content, "origine : lien;vers cadre : haut;http://a.fr/x?q=1,2");
    EXPECT_EQ(read.events[2].window, -3);
    EXPECT_EQ(read.events[2].content, "<A IMG >;http://b.fr/");
    EXPECT_EQ(read.events[3].content, "http://a.fr/x");
}

TEST(readEvent, HeaderOnlyHasNoEvents) {
    auto read = readEvents(kHeader);
    EXPECT_TRUE(read.events.empty());
    EXPECT_FALSE(read.endedInsideEvent);
}

// The empty line left by the final line end makes one more read start and fail.
TEST(readEvent, TrailingEmptyLineFailsOneMoreRead) {
    auto read = readEvents(kHeader + crlf({R"("d","h",2,"FSess",0,"fin")", ""}));
    EXPECT_EQ(read.events.size(), 1u);
    EXPECT_TRUE(read.endedInsideEvent);
}

TEST(readEvent, MissingFieldIsTakenFromTheNextLine) {
    // The first line lacks its content: the next line's Jour fills it, and the rest shifts.
    auto read = readEvents(kHeader + crlf({
                                         R"("d1","h1",3,"ONavig",0)",
                                         R"("d2","h2",4,"FNavig",0,"x")",
                                     }));
    ASSERT_GE(read.events.size(), 1u);
    EXPECT_EQ(read.events[0].content, "d2");
    ASSERT_EQ(read.events.size(), 1u);
    EXPECT_TRUE(read.endedInsideEvent);  // "h2",4,"FNavig",0,"x" then the file ends
}

// Code 3 takes one content field, so "b" becomes the next event's date and every later field moves
// one place along.
TEST(readEvent, SurplusFieldStartsTheNextEvent) {
    auto read =
        readEvents(kHeader + crlf({R"("d1","h1",3,"ONavig",0,"a","b","h2",4,"FNavig",1,"c")"}));
    ASSERT_EQ(read.events.size(), 2u);
    EXPECT_EQ(read.events[0].content, "a");
    EXPECT_EQ(read.events[1].date, "b");
    EXPECT_EQ(read.events[1].time, "h2");
    EXPECT_EQ(toNumber(read.events[1].code), 4);
    EXPECT_EQ(read.events[1].content, "c");
}

// The short name in the line is never checked against the code; every case writes "x" there.
TEST(readEvent, NumberFields) {
    struct Case {
        std::string code, window;
        std::int32_t wantCode;
        std::int16_t wantWindow;
    } cases[] = {
        {"7", "1", 7, 1},               // outside the table: one content field
        {"abc", "1", 0, 1},             // not a number: code 0
        {"10x", "2", 0, 2},             // digits then letters: not a number
        {"+5", "-32768", 5, -32768},    // sign allowed
        {"2147483648", "32768", 0, 0},  // beyond the type: 0
        {"", " ", 0, 0},                // empty
    };
    for (const auto& c : cases) {
        auto read = readEvents(
            kHeader + crlf({R"("d","h",)" + c.code + R"(,"x",)" + c.window + R"(,"contenu")"}));
        ASSERT_EQ(read.events.size(), 1u) << c.code;
        EXPECT_EQ(toNumber(read.events[0].code), c.wantCode) << c.code;
        EXPECT_EQ(read.events[0].window, c.wantWindow) << c.window;
        EXPECT_EQ(read.events[0].content, "contenu") << c.code;
        EXPECT_FALSE(read.endedInsideEvent);
    }
}

TEST(readEvent, BareLineEndsAndBadBytesDoNotCrash) {
    // Bare LF ends lines too, and the second header line can be any text.
    auto read = readEvents("version 4.3\nx\n\"d\",\"h\",1,\"OSess\",0,\"a\"\n");
    ASSERT_EQ(read.events.size(), 1u);
    EXPECT_EQ(read.events[0].content, "a");

    std::string binary;
    for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 37) & 0xFF);
    // Only termination is checked here; the events read from these bytes are not.
    readEvents(binary);  // must simply end
    readEvents(kHeader + "\"d\",\"h\",10,\"DNav\",0,\"unterminated");
    // Three fields with no more to follow leave the event unfinished.
    EXPECT_TRUE(readEvents(kHeader + "\"d\",\"h\",10").endedInsideEvent);
}

// The origin and the mouse tag are the text before the first ";". The frame is the text between
// the first and second ";". The page address is everything after the second ";", or the whole text
// when there are fewer than two. The mouse address is everything after the first ";", or the whole
// text when there is none.
TEST(ContentParts, SplitsAtTheFirstSemicolons) {
    struct Case {
        std::string c, origin, frame, url, tag, mouseUrl;
    } cases[] = {
        {"o;f;u", "o", "f", "u", "o", "f;u"},
        {"o;f;u;v", "o", "f", "u;v", "o", "f;u;v"},  // ";" inside an address stays
        {"o;f", "o", "f", "o;f", "o", "f"},          // one ";": the address is the whole text
        {"plain", "plain", "", "plain", "plain", "plain"},
        {"", "", "", "", "", ""},
        {";;", "", "", "", "", ";"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pageOrigin(c.c), c.origin) << c.c;
        EXPECT_EQ(pageFrame(c.c), c.frame) << c.c;
        EXPECT_EQ(pageAddress(c.c), c.url) << c.c;
        EXPECT_EQ(mouseTag(c.c), c.tag) << c.c;
        EXPECT_EQ(mouseAddress(c.c), c.mouseUrl) << c.c;
    }
}

// Only codes in the table have a name; 7 and 0 give an empty string.
TEST(EventShortName, NamesTheTableAndNothingElse) {
    EXPECT_EQ(eventShortName(EventCode{1}), "OSess");
    EXPECT_EQ(eventShortName(EventCode{14}), "PostTrace");
    EXPECT_EQ(eventShortName(EventCode{31}), "NouvLiaison");
    EXPECT_EQ(eventShortName(EventCode{41}), "MDown");
    EXPECT_EQ(eventShortName(EventCode{7}), "");
    EXPECT_EQ(eventShortName(EventCode{0}), "");
}

TEST(TraceLine, WritesTheLayoutAndReadsBack) {
    TraceEvent page{"12/03/2002", "10:00:00", EventCode{10}, 3,
                    "origine : \"x\";vers cadre : ;http://a,b"};
    // Each ";" piece of the content becomes its own quoted field, double quotes inside the content
    // become single quotes, and the line ends in CR LF.
    EXPECT_EQ(traceLine(page),
              "\"12/03/2002\",\"10:00:00\",10,\"DNav\",3,\"origine : 'x'\",\"vers cadre : \","
              "\"http://a,b\"\r\n");
    TraceEvent click{"d", "h", EventCode{41}, -1, "<A>;http://c"};
    EXPECT_EQ(traceLine(click), "\"d\",\"h\",41,\"MDown\",-1,\"<A>\",\"http://c\"\r\n");

    // Reading back restores the content except for the quotes, which stay single.
    auto read = readEvents(kHeader + traceLine(page) + traceLine(click));
    ASSERT_EQ(read.events.size(), 2u);
    EXPECT_EQ(read.events[0].content, "origine : 'x';vers cadre : ;http://a,b");
    EXPECT_EQ(read.events[1].content, click.content);
}

}  // namespace
}  // namespace tovik
