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
    const EventTableOutcome table =
        writeEventTable(context, history, usefulFile, state.eventTableFile, userFolder);
    bool failed = !table.written;
    SynthesisRun run{program.env,       state.waitBar,       panel,
                     state.groupedOnly, state.synthesisFile, failed};
    synthesizeSessions(run, table.readBack, std::string(chosenSessions));
    // What a failed table kept for the synthesis is not an output.
    if (!table.written) static_cast<void>(program.env.fs.removeFile(table.readBack));
    program.env.dialogs.setBusy(false);
}

}  // namespace tovik
