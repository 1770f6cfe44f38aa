// The values of the system, owned by one context object that both front ends pass explicitly to
// the logic (no mutable globals): the outside world, the settings read at start-up, and what the
// runs leave for the runs after them. A run on a worker thread gets its own Program, made of a copy
// of the settings and of the values; the values it leaves go back whole once it is over.
#pragma once

#include <utility>

#include "analysis/analysis_context.h"
#include "platform/env.h"
#include "platform/run_progress.h"
#include "run/run_values.h"
#include "run/settings.h"

namespace tovik {

struct Program : Settings, RunValues {
    explicit Program(Env e) : env(e) {}
    Program(Env e, Settings settings, RunValues values)
        : Settings(std::move(settings)), RunValues(std::move(values)), env(e) {}

    Settings& settings() { return *this; }
    const Settings& settings() const { return *this; }
    RunValues& values() { return *this; }
    const RunValues& values() const { return *this; }

    Env env;
};

// What the steps of the global analysis use of the program, with the progress of the run that
// makes them.
inline AnalysisContext analysisContext(Program& program, RunProgress& progress) {
    return {program.env,
            progress,
            program.adFilter,
            program.engines,
            program.lastSimpleSearch,
            program.config.savePathUsers};
}

}  // namespace tovik
