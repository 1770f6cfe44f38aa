// The state of the analysis command and of its run: what the command sets for the global
// analysis and the synthesis, and what one run builds. It lives in the Program.
#pragma once

#include <chrono>
#include <string>

#include "platform/progress_view.h"
#include "platform/wait_bar.h"
#include "trace/user.h"

namespace tovik {

struct AnalysisState {
    explicit AnalysisState(ProgressView& progress) : waitBar(progress) {}

    User currentUser;
    bool groupedOnly = true;     // "Synthèse générale"; false: also one file per session
    std::string synthesisFile;   // the grouped synthesis file chosen in the save dialog
    std::string eventTableFile;  // the event table, beside it
    WaitBar waitBar;             // total, nextPercent and the progress window
    // How long a run waits for another run of the same user before it gives up.
    std::chrono::milliseconds userLockWait{std::chrono::seconds(5)};
};

}  // namespace tovik
