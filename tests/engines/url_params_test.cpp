#include "engines/url_params.h"

#include <gtest/gtest.h>

#include <string>

namespace tovik {
namespace {

TEST(findParam, OnlyTheFirstOccurrenceCounts) {
    struct Case {
        std::string rest, name;
        std::size_t position;
    } cases[] = {
        {"/search?q=chat", "q=", 9},
        {"/search?aq=1&q=chat", "q=", 0},  // first seen inside aq=: later q= is not looked at
        {"/search?x=1&q=chat", "q=", 13},
        {"/search?Q=chat", "q=", 9},  // case does not count
        {"q=chat", "q=", 1},          // at the very start
        {"/searchq=chat", "q=", 0},
        {"/search?q=chat", "", 1},  // the empty name is found at the start
        {"", "", 0},                // nothing is found in an empty rest
        {"", "q=", 0},
        {"/search?q=chat", "start=", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findParam(c.rest, c.name), c.position) << c.rest << " / " << c.name;
}

TEST(getParamValue, RunsToTheNextAmpersand) {
    EXPECT_EQ(getParamValue("?q=chat&start=20", 4), "chat");
    EXPECT_EQ(getParamValue("?q=chat&start=20", 15), "20");
    EXPECT_EQ(getParamValue("?q=chat&start=20", 1), "?q=chat");
    EXPECT_EQ(getParamValue("?q=&start=20", 4), "");
    EXPECT_EQ(getParamValue("?q=chat", 8), "");  // just past the end
    EXPECT_EQ(getParamValue("?q=chat", 100), "");
    EXPECT_EQ(getParamValue("", 1), "");
}

TEST(RestMatching, EmptyTextsFollowTheDefinitionConvention) {
    EXPECT_TRUE(restBeginsWith("/Search?q", "/search"));
    EXPECT_FALSE(restBeginsWith("/se", "/search"));
    EXPECT_TRUE(restBeginsWith("/", ""));
    EXPECT_FALSE(restBeginsWith("", ""));
    EXPECT_TRUE(restContains("/a/IMAGES/b", "images"));
    EXPECT_FALSE(restContains("", ""));
    EXPECT_EQ(findInRest("abc", ""), 1u);
    EXPECT_EQ(findInRest("abcbc", "BC"), 2u);
}

}  // namespace
}  // namespace tovik
