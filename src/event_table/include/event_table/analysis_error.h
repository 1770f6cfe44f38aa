// A failure inside one step of the global analysis: a file that cannot be read or written, a
// line that is not in the expected form. It never leaves the step: the step that raised it
// catches it, shows its own message and returns, and the run goes on.
#pragma once

#include "platform/file_system.h"
#include "text/failure.h"

namespace tovik {

class AnalysisError : public Failure {
public:
    explicit AnalysisError(FsStatus why = FsStatus::failure(FsError::Other))
        : Failure("analysis step failed"), status(why) {}

    FsStatus status;
};

// What a failure of a step tells about its cause (a counter past its limit has no file cause).
inline FsStatus statusOf(const Failure& failure) {
    if (const auto* error = dynamic_cast<const AnalysisError*>(&failure)) return error->status;
    return FsStatus::failure(FsError::Other);
}

}  // namespace tovik
