// A row of the event table views its texts, as the run's rows view the table's lines. Tests that
// make rows from texts of their own keep those texts here, for as long as the test program runs.
#pragma once

#include <deque>
#include <string>
#include <string_view>

namespace tovik::testing {

inline std::string_view keptText(std::string text) {
    static std::deque<std::string> texts;  // a deque never moves what it holds
    return texts.emplace_back(std::move(text));
}

}  // namespace tovik::testing
