// The process-wide values of the system, owned by one context object that both front ends pass
// explicitly to the logic (no mutable globals).
#pragma once

#include <cstdint>
#include <string>

#include "core/analysis/analysis_state.h"
#include "core/config/config.h"
#include "core/config/pub_filter.h"
#include "core/engines/last_recherche_simple.h"
#include "core/engines/moteurs.h"
#include "core/trace/histo_records.h"
#include "platform/env.h"

namespace tovik {

struct Program {
    explicit Program(Env e) : env(e) {}

    Env env;
    Config config;
    PubFilter pub;
    Moteurs moteurs;
    DerniereRechercheSimple LastRechercheSimple;  // lives for the whole process
    AnalysisState analysis{env.progress};
};

}  // namespace tovik
