// The outside world handed to the logic: one bundle passed explicitly, never a global.
#pragma once

#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/file_system.h"
#include "platform/progress_view.h"

namespace tovik {

struct Env {
    Dialogs& dialogs;
    FileSystem& fs;
    Clock& clock;
    ProgressView& progress;
};

}  // namespace tovik
