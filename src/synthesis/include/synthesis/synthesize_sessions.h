// The last step of an analysis run: takes the rows of the event table, writes the per-session
// synthesis files (per-session mode only) and the grouped synthesis file, then posts the run's
// report block.
#pragma once

#include <string>
#include <vector>

#include "event_table/session_row_source.h"
#include "platform/env.h"
#include "platform/run_progress.h"
#include "trace/result_panel.h"

namespace tovik {

struct SynthesisRun {
    Env& env;
    RunProgress& progress;  // the run's own
    ResultPanel& panel;     // receives the report block
    bool groupedOnly;
    std::string synthesisFile;
    bool tableFailed = false;  // the event table stopped short (its box said why): no report block
};

// What came of the synthesis files. WriteFailed: a file could not be written (its box said why)
// and no report block was posted. An error of the run itself (the table, a session line) ends the
// run after its own box and is not a failure of writing.
enum class SynthesisStatus { Written, WriteFailed };

// `table`: the rows, as the run built them; eventTableFile: full path of the event table, which
// the report names. chosenSessions: the chosen session lines, in list order.
[[nodiscard]] SynthesisStatus synthesizeSessions(SynthesisRun& run, SessionRowSource& table,
                                                 const std::string& eventTableFile,
                                                 const std::vector<std::string>& chosenSessions);

// The same from the table's file, read back when the first session needs it.
[[nodiscard]] SynthesisStatus synthesizeSessions(SynthesisRun& run,
                                                 const std::string& eventTableFile,
                                                 const std::vector<std::string>& chosenSessions);

}  // namespace tovik
