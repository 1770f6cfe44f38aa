// The order of the users list, pair by pair: what comes first, and what counts as equal.
#include "presenter/sort_user_names.h"

#include <gtest/gtest.h>

#include "text/cp1252.h"

namespace tovik {
namespace {

int sign(int value) {
    return (value > 0) - (value < 0);
}

TEST(CompareUserNamesTest, OrderOfPairs) {
    struct Case {
        std::string a, b;
        int expected;
    };
    const std::vector<Case> cases{
        {"alice", "Bob", -1},
        {"Alice", "alice", 0},
        {std::string("ÉLISE"_cp), std::string("élise"_cp), 0},
        {"elise", std::string("élise"_cp), -1},
        {std::string("élise"_cp), "emile", -1},
        {std::string("élise"_cp), "elisf", -1},
        {std::string("zoé"_cp), "Zoe", 1},
        {std::string("œuf"_cp), "oeuf", 1},
        {std::string("Œuf"_cp), "oeuvre", -1},
        {std::string("æ"_cp), "af", -1},
        {std::string("straße"_cp), "strasse", 1},
        {std::string("šarlota"_cp), "sarlota", 1},
        {"jean-marc", "jeanne", -1},
        {"jean marc", "jean-marc", -1},
        {"a_b", "a-b", -1},
        {"user10", "user2", -1},
        {"9z", "a", -1},
        {"dupont", "dupont2", -1},
        {"", "a", -1},
        {"", "", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sign(compareUserNames(c.a, c.b)), c.expected) << c.a << " / " << c.b;
        EXPECT_EQ(sign(compareUserNames(c.b, c.a)), -c.expected) << c.b << " / " << c.a;
    }
}

TEST(SortUserNamesTest, EqualNamesKeepTheirOrder) {
    std::vector<std::string> names{"martin", "Dupont", "MARTIN", "dupont", std::string("Élise"_cp),
                                   "alice"};
    sortUserNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"alice", "Dupont", "dupont", std::string("Élise"_cp),
                                               "martin", "MARTIN"}));
}

}  // namespace
}  // namespace tovik
