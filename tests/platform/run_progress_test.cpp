/*
 * Drives RunProgress against a RecordingProgress view that logs each call as a string, then
 * compares the whole log. A run opens with start(total), moves with advance(percent) or
 * advanceTo(item), and ends with close, and restart reopens using the total that setTotal left.
 * Each drawn value is logged as "value:N" followed by "events". N is the percent rounded half to
 * even, and roundHalfToEven must agree with it.
 */
#include "platform/run_progress.h"

#include <gtest/gtest.h>

#include "support/fixtures.h"

namespace tovik {
namespace {

using Events = std::vector<std::string>;

TEST(RunProgress, RedrawsOnlyWhenTheNextWholePercentIsReached) {
    testing::RecordingProgress view;
    RunProgress bar(view);
    bar.start(5);
    // Against the next whole percent: 0.4 draws 0, 0.9 falls short of 1, 1.0 draws 1, 1.5 falls
    // short of 2, and 2.7 draws its rounded 3.
    for (double percent : {0.4, 0.9, 1.0, 1.5, 2.7}) bar.advance(percent);
    bar.close();
    EXPECT_EQ(view.events, (Events{"open", "value:0", "events", "value:1", "events", "value:3",
                                   "events", "close"}));
}

// Each stage starts from 0; the table's stage goes over the lines the extraction counted.
TEST(RunProgress, EachStageStartsAgain) {
    testing::RecordingProgress view;
    RunProgress bar(view);
    bar.start(2);
    bar.setTotal(4);
    bar.close();
    bar.restart();
    EXPECT_EQ(bar.total(), 4);
    // With the total of 4 kept from setTotal, items 1, 2 and 3 show 25, 50 and 75.
    for (int item : {1, 2, 3}) bar.advanceTo(item);
    bar.close();
    bar.close();  // a window already closed is not closed again
    EXPECT_EQ(view.events, (Events{"open", "close", "open", "value:25", "events", "value:50",
                                   "events", "value:75", "events", "close"}));
}

TEST(RunProgress, RoundsHalfToEven) {
    struct Case {
        double percent;
        int shown;
    } cases[] = {{12.5, 12},  {13.5, 14},   {99.5, 100}, {12.49, 12},
                 {12.51, 13}, {100.0, 100}, {0.5, 0},    {1.5, 2}};
    for (const auto& c : cases) {
        testing::RecordingProgress view;
        RunProgress bar(view);
        bar.start(1);
        bar.advance(c.percent);
        // A fresh bar logs exactly open, the value and events.
        ASSERT_EQ(view.events.size(), 3u);
        EXPECT_EQ(view.events[1], "value:" + std::to_string(c.shown)) << c.percent;
        EXPECT_EQ(roundHalfToEven(c.percent), c.shown) << c.percent;
    }
}

TEST(RunProgress, FewerThanOneItemShowsNothing) {
    // A zero or negative total never opens the window, so advance and close log nothing either.
    for (std::int16_t total : {0, -3}) {
        testing::RecordingProgress view;
        RunProgress bar(view);
        bar.start(total);
        bar.advance(50.0);
        bar.close();
        EXPECT_TRUE(view.events.empty());
    }
}

}  // namespace
}  // namespace tovik
