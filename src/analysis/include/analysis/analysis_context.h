// What the steps of the global analysis use from the program: the outside world, the run's
// progress, the filters and engine definitions read at start-up, and the users folder.
#pragma once

#include <string>

#include "config/ad_filter.h"
#include "engines/engine_definitions.h"
#include "engines/last_simple_search.h"
#include "platform/env.h"
#include "platform/run_progress.h"

namespace tovik {

struct AnalysisContext {
    Env& env;
    RunProgress& progress;  // the run's own
    const AdFilter& adFilter;
    const EngineDefinitions& engines;
    LastSimpleSearch& lastSimpleSearch;  // carried from one address to the next
    const std::string& usersFolder;
};

}  // namespace tovik
