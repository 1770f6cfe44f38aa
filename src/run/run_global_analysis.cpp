#include "run/run_global_analysis.h"

#include "analysis/extract_useful_events.h"
#include "analysis/write_event_table.h"
#include "synthesis/synthesize_sessions.h"

namespace tovik {

void runGlobalAnalysis(Program& program, ResultPanel& panel, const AnalysisRequest& request) {
    const User& user = request.user;
    program.env.dialogs.setBusy(true);
    History history;
    history.readFromFile(program.env, user.historyFilePath());
    const AnalysisContext context = analysisContext(program);
    const std::string usefulFile = extractUsefulEvents(
        context, request.chosenSessions, user.savePath(), user.name(), user.traceFilePath());
    const EventTableOutcome table =
        writeEventTable(context, history, usefulFile, request.eventTableFile, user.savePath());
    bool failed = !table.written;
    SynthesisRun run{program.env,         program.analysis.waitBar, panel,
                     request.groupedOnly, request.synthesisFile,    failed,
                     request.observer};
    synthesizeSessions(run, table.readBack, request.chosenSessions);
    // What a failed table kept for the synthesis is not an output.
    if (!table.written) static_cast<void>(program.env.fs.removeFile(table.readBack));
    program.env.dialogs.setBusy(false);
}

}  // namespace tovik
