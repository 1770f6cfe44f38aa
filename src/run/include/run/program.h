// The process-wide values of the system, owned by one context object that both front ends pass
// explicitly to the logic (no mutable globals).
#pragma once

#include <cstdint>
#include <string>

#include "analysis/analysis_context.h"
#include "config/config.h"
#include "config/pub_filter.h"
#include "engines/last_recherche_simple.h"
#include "engines/moteurs.h"
#include "platform/env.h"
#include "run/analysis_state.h"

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

// What the steps of the global analysis use of the program.
inline AnalysisContext analysisContext(Program& program) {
    return {program.env,     program.analysis.waitBar,    program.pub,
            program.moteurs, program.LastRechercheSimple, program.config.SavePathUsers};
}

}  // namespace tovik
