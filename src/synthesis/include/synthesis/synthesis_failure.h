// An error met while a synthesis file is computed (a display time that cannot be read as a time,
// a counter past 32 767, a session line not in the expected form): it ends the writer of that
// file or the run, which reports it. It never leaves the synthesis subsystem.
#pragma once

#include "text/failure.h"

namespace tovik {

class SynthesisFailure : public Failure {
public:
    using Failure::Failure;
};

}  // namespace tovik
