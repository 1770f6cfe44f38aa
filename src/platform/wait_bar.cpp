#include "platform/wait_bar.h"

#include <cfenv>
#include <cmath>

namespace tovik {

void WaitBar::open() {
    nextPercent = 0;
    if (total < 1) return;
    view_.open();
}

void WaitBar::advance(std::int16_t& step, double percent) {
    if (total < 1) return;
    if (std::floor(percent) < step) return;
    // Round half to even, as the bar's value conversion does.
    std::fesetround(FE_TONEAREST);
    view_.setValue(static_cast<int>(std::nearbyint(percent)));
    view_.processEvents();
    ++step;
}

void WaitBar::close() {
    if (total > 0) view_.close();
}

}  // namespace tovik
