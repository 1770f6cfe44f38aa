// What lasts between analysis commands: the user chosen in the panel and the progress driver. It
// lives in the Program; what one run needs travels from step to step instead.
#pragma once

#include <chrono>
#include <string>

#include "platform/progress_view.h"
#include "platform/wait_bar.h"
#include "trace/user.h"

namespace tovik {

struct AnalysisState {
    explicit AnalysisState(ProgressView& progress) : waitBar(progress) {}

    User currentUser;  // the user chosen in the panel
    WaitBar waitBar;   // total, nextPercent and the progress window
    // How long a run waits for another run of the same user before it gives up.
    std::chrono::milliseconds userLockWait{std::chrono::seconds(5)};
};

}  // namespace tovik
