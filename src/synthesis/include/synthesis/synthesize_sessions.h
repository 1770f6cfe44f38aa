// The last step of an analysis run: takes the rows of the event table, writes the per-session
// synthesis files (per-session mode only) and the grouped synthesis file, then posts the run's
// report block.
#pragma once

#include <string>
#include <vector>

#include "event_table/session_row_source.h"
#include "platform/env.h"
#include "platform/wait_bar.h"
#include "trace/result_panel.h"

namespace tovik {

struct SynthesisRun {
    Env& env;
    WaitBar& waitBar;    // platform/wait_bar.h
    ResultPanel& panel;  // receives the report block
    bool groupedOnly;
    std::string synthesisFile;
    bool& analysisFailed;  // raised by the file writers; no report block when raised
};

// `table`: the rows, as the run built them; eventTableFile: full path of the event table, which
// the report names. chosenSessions: the chosen session lines, in list order.
void synthesizeSessions(SynthesisRun& run, SessionRowSource& table,
                        const std::string& eventTableFile,
                        const std::vector<std::string>& chosenSessions);

// The same from the table's file, read back when the first session needs it.
void synthesizeSessions(SynthesisRun& run, const std::string& eventTableFile,
                        const std::vector<std::string>& chosenSessions);

}  // namespace tovik
