// What the trace tests share: a temporary users folder and an Env that records its boxes.
#pragma once

#include "platform/env.h"
#include "support/fixtures.h"
#include "support/read_breaking_file_system.h"
#include "support/recording_dialogs.h"

namespace tovik::testing {

struct TraceTestEnv {
    TempDir dir;
    RecordingDialogs dialogs;
    ReadBreakingFileSystem fs;
    FixedClock clock;
    NullProgressView progress;
    Env env{dialogs, fs, clock, progress};
};

}  // namespace tovik::testing
