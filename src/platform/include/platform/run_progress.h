// The progress of one run, which the run makes and owns and the front ends watch through their
// ProgressView. Each stage of the run counts its items: they make 100 %, the bar is redrawn only
// when the percentage reaches the next whole value (shown rounded half to even), and nothing at
// all is shown for a stage of fewer than one item.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/progress_view.h"

namespace tovik {

class RunProgress {
public:
    explicit RunProgress(ProgressView& view) : view_(view) {}
    RunProgress(const RunProgress&) = delete;
    RunProgress& operator=(const RunProgress&) = delete;

    // A stage of `total` items: the bar starts again from 0.
    void start(std::int16_t total);
    // The next stage goes over the items the last one counted.
    void restart() { start(total_); }
    // A stage that counts its items as it finds them; the window is already shown.
    void setTotal(std::int16_t total) { total_ = total; }
    std::int16_t total() const { return total_; }

    // `percent` from 0 to 100.
    void advance(double percent);
    // The step that `item` of the stage's items completes.
    void advanceTo(long long item) { advance(static_cast<double>(item) * (100.0 / total_)); }
    // The caption above the bar, written before each step.
    void setComment(std::string_view text) { view_.setComment(text); }
    void close();

private:
    ProgressView& view_;
    std::int16_t total_ = 0;
    std::int16_t nextPercent_ = 0;  // the whole percentage that redraws the bar next
    bool shown_ = false;
};

// Half-way values go to the even neighbour, as the bar's own value conversion does; the same on
// every thread and host, whatever the floating-point rounding mode.
int roundHalfToEven(double value);

}  // namespace tovik
