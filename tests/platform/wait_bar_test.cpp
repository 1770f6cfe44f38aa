/*
 * Checks WaitBar, whose caller sets the public total and nextPercent fields and passes a threshold
 * counter by reference to advance. advance redraws only when the percent reaches that counter, and
 * then moves it on. open resets nextPercent to 0 even when total is below 1. The log uses the same
 * strings as RunProgress.
 */
#include "platform/wait_bar.h"

#include <gtest/gtest.h>

#include "support/fixtures.h"

namespace tovik {
namespace {

using Events = std::vector<std::string>;

TEST(WaitBar, RedrawsOnlyWhenTheNextWholePercentIsReached) {
    testing::RecordingProgress view;
    WaitBar bar(view);
    bar.total = 5;
    bar.nextPercent = 7;
    bar.open();
    EXPECT_EQ(bar.nextPercent, 0);
    // Passing bar.nextPercent itself lets the bar's own threshold move, so after 2.7 is drawn as 3
    // the threshold stands at 3.
    for (double percent : {0.4, 0.9, 1.0, 1.5, 2.7}) bar.advance(bar.nextPercent, percent);
    EXPECT_EQ(bar.nextPercent, 3);
    bar.close();
    EXPECT_EQ(view.events, (Events{"open", "value:0", "events", "value:1", "events", "value:3",
                                   "events", "close"}));
}

TEST(WaitBar, RoundsHalfToEven) {
    struct Case {
        double percent;
        int shown;
    } cases[] = {{12.5, 12}, {13.5, 14}, {99.5, 100}, {12.49, 12}, {12.51, 13}, {100.0, 100}};
    for (const auto& c : cases) {
        testing::RecordingProgress view;
        WaitBar bar(view);
        bar.total = 1;
        std::int16_t step = 0;
        // advance works without open, so the drawn value is the first event logged.
        bar.advance(step, c.percent);
        ASSERT_FALSE(view.events.empty());
        EXPECT_EQ(view.events[0], "value:" + std::to_string(c.shown)) << c.percent;
    }
}

TEST(WaitBar, TotalBelowOneShowsNothing) {
    for (std::int16_t total : {0, -3}) {
        testing::RecordingProgress view;
        WaitBar bar(view);
        bar.total = total;
        bar.nextPercent = 9;
        bar.open();
        EXPECT_EQ(bar.nextPercent, 0);  // still reset
        std::int16_t step = 0;
        // A total below 1 leaves the counter at 0 and draws nothing.
        bar.advance(step, 50.0);
        bar.close();
        EXPECT_EQ(step, 0);
        EXPECT_TRUE(view.events.empty());
    }
}

}  // namespace
}  // namespace tovik
