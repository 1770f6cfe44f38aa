// Driving the progress window: total items make 100 %; the bar is redrawn only when the
// percentage reaches the next whole value, and nothing at all is shown when the total is below 1.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/progress_view.h"

namespace tovik {

class WaitBar {
public:
    explicit WaitBar(ProgressView& view) : view_(view) {}

    std::int16_t total = 0;
    std::int16_t nextPercent = 0;

    void open();
    // step: the caller's nextPercent; percent from 0 to 100.
    void advance(std::int16_t& step, double percent);
    void close();
    // The caption of commentLabel, written by the callers before each step.
    void setComment(std::string_view text) { view_.setComment(text); }

private:
    ProgressView& view_;
};

}  // namespace tovik
