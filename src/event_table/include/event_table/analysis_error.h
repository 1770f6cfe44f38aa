// A failure inside one step of the global analysis. It never leaves the step: the step that
// raised it catches it, shows its own message and returns, and the run goes on.
#pragma once

#include "platform/file_system.h"

namespace tovik {

struct AnalysisError {
    FsStatus status = FsStatus::failure(FsError::Other);
};

// Counters of lines, events, pages and servers are 16-bit signed.
inline constexpr int kMaxCounter = 32767;

inline void incrementCounter(int& counter) {
    if (counter >= kMaxCounter) throw AnalysisError{};
    ++counter;
}

}  // namespace tovik
