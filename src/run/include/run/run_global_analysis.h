// The analysis driver: the history of the user, the useful events of the chosen sessions, the
// event table, then the session synthesis. Each step reports its own failures and the next one
// runs all the same.
#pragma once

#include <string_view>

#include "run/program.h"
#include "trace/result_panel.h"

namespace tovik {

// Runs with eventTableFile, synthesisFile and groupedOnly already set; the synthesis
// posts its report block to `panel`.
void runGlobalAnalysis(Program& program, ResultPanel& panel, std::string_view chosenSessions,
                       std::string_view userFolder, std::string_view userName,
                       std::string_view traceFile, std::string_view historyFile);

}  // namespace tovik
