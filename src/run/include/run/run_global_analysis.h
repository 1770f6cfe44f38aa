// The analysis driver: the history of the user, the useful events of the chosen sessions, the
// event table, then the session synthesis. Each step reports its own failures and the next one
// runs all the same; each hands the next what it needs.
#pragma once

#include <string>

#include "run/program.h"
#include "synthesis/synthesize_sessions.h"
#include "trace/result_panel.h"
#include "trace/user.h"

namespace tovik {

// What the analysis command hands to the driver.
struct AnalysisRequest {
    User user;
    std::string chosenSessions;  // session lines, each ended by CR LF
    std::string synthesisFile;   // the grouped synthesis file chosen in the save dialog
    std::string eventTableFile;  // the event table, beside it
    bool groupedOnly = true;     // "Synthèse générale"; false: also one file per session
    SessionRowsObserver* observer = nullptr;  // told each session's retained rows
};

// The synthesis posts its report block to `panel`.
void runGlobalAnalysis(Program& program, ResultPanel& panel, const AnalysisRequest& request);

}  // namespace tovik
