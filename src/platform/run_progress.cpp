#include "platform/run_progress.h"

#include <cmath>

namespace tovik {

void RunProgress::start(std::int16_t total) {
    total_ = total;
    nextPercent_ = 0;
    if (total_ < 1) return;
    view_.open();
    shown_ = true;
}

void RunProgress::advance(double percent) {
    if (total_ < 1) return;
    if (std::floor(percent) < nextPercent_) return;
    view_.setValue(roundHalfToEven(percent));
    view_.processEvents();
    ++nextPercent_;
}

void RunProgress::close() {
    if (!shown_) return;
    view_.close();
    shown_ = false;
}

int roundHalfToEven(double value) {
    const double whole = std::floor(value);
    const double fraction = value - whole;  // exact for every double
    const bool up = fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0);
    return static_cast<int>(up ? whole + 1.0 : whole);
}

}  // namespace tovik
