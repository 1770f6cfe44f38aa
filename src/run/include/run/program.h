// The process-wide values of the system, owned by one context object that both front ends pass
// explicitly to the logic (no mutable globals).
#pragma once

#include <cstdint>
#include <string>

#include "analysis/analysis_context.h"
#include "config/ad_filter.h"
#include "config/config.h"
#include "engines/engine_definitions.h"
#include "engines/last_simple_search.h"
#include "platform/env.h"
#include "run/analysis_state.h"

namespace tovik {

struct Program {
    explicit Program(Env e) : env(e) {}

    Env env;
    Config config;
    AdFilter adFilter;
    EngineDefinitions engines;
    LastSimpleSearch lastSimpleSearch;  // lives for the whole process
    AnalysisState analysis{env.progress};
    std::string helpFolder;  // the folder of the help file; empty: "aide" of config.programDir
};

// The process-wide values of `from` given to `to`, whose outside world may differ (a run on a
// worker thread talks to the windows through an outside world of its own).
inline void copyValues(const Program& from, Program& to) {
    to.config = from.config;
    to.adFilter = from.adFilter;
    to.engines = from.engines;
    to.lastSimpleSearch = from.lastSimpleSearch;
    to.analysis.currentUser = from.analysis.currentUser;
    to.analysis.userLockWait = from.analysis.userLockWait;
}

// What the steps of the global analysis use of the program.
inline AnalysisContext analysisContext(Program& program) {
    return {program.env,     program.analysis.waitBar, program.adFilter,
            program.engines, program.lastSimpleSearch, program.config.savePathUsers};
}

}  // namespace tovik
