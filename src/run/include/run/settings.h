// What the program reads at start-up and every run works from: the configuration, the filters,
// the engine definitions, where the help is, how long a run waits for another. A run gets a copy
// of them and never changes them.
#pragma once

#include <chrono>
#include <string>

#include "config/ad_filter.h"
#include "config/config.h"
#include "engines/engine_definitions.h"

namespace tovik {

struct Settings {
    Config config;
    AdFilter adFilter;
    EngineDefinitions engines;
    std::string helpFolder;  // the folder of the help file; empty: "aide" of config.programDir
    // How long a run waits for another run of the same user before it gives up.
    std::chrono::milliseconds userLockWait{std::chrono::seconds(5)};
};

}  // namespace tovik
