#include "run/run_global_analysis.h"

#include "analysis/extract_useful_events.h"
#include "analysis/write_event_table.h"
#include "synthesis/synthesize_sessions.h"

namespace tovik {

void runGlobalAnalysis(Program& program, ResultPanel& panel, std::string_view chosenSessions,
                       std::string_view userFolder, std::string_view userName,
                       std::string_view traceFile, std::string_view historyFile) {
    AnalysisState& state = program.analysis;
    program.env.dialogs.setBusy(true);
    History history;
    history.readFromFile(program.env, historyFile);
    const AnalysisContext context = analysisContext(program);
    const std::string usefulFile =
        extractUsefulEvents(context, chosenSessions, userFolder, userName, traceFile);
    bool failed = !writeEventTable(context, history, usefulFile, state.eventTableFile, userFolder);
    SynthesisRun run{program.env,       state.waitBar,       panel,
                     state.groupedOnly, state.synthesisFile, failed};
    synthesizeSessions(run, state.eventTableFile, std::string(chosenSessions));
    program.env.dialogs.setBusy(false);
}

}  // namespace tovik
