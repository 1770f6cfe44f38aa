// Writing the synthesis files: a header naming the trace and the session(s), then the body of
// eight blocks (quantitative part, qualitative part) computed from the retained rows.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "event_table/table_row.h"
#include "io/replacement_batch.h"
#include "synthesis/retained_row.h"
#include "synthesis/synthesize_sessions.h"

namespace tovik {

// What every writer of a run uses.
struct SynthesisFiles {
    SynthesisRun& run;
    std::string headerLine1;  // header line 1 of the event table: the trace format
    std::string headerLine2;  // header line 2: the user's name
    // The files written, put in their targets' places when the caller commits it; a failure
    // then is reported as a failure of writing.
    ReplacementBatch& batch;
    bool writeFailed = false;  // raised by the writers after their box
};

// The header lines: `headerLine1`, `headerLine2`, then each piece of `text` that a CR LF ends,
// every one as a single text field.
void writeSynthesisHeader(std::string& out, std::string_view headerLine1,
                          std::string_view headerLine2, std::string_view text);

// The body of a synthesis file over its retained rows. A display time that cannot be read or a
// counter past 32 767 throws SynthesisFailure.
std::string writeSynthesisBody(const RetainedRows& rows);

// Selects the session's rows into `retained`; in per-session mode then writes the session's file,
// which takes its place when f.batch commits,
// `fileName`, beside the grouped file. The rows are selected before the file is created, so a
// file that fails never costs the grouped file its rows. Failures are reported here.
void writeSessionSynthesis(SynthesisFiles& f, std::span<const TableRow> rows,
                           RetainedRows& retained, const std::string& fileName,
                           const std::string& sessionLabel);

// Makes the body of a file when the file is written; it may throw as writeSynthesisBody does, and
// such a failure is the file's.
using SynthesisBody = std::function<std::string()>;

// Writes the grouped file at synthesisFile, in both modes, with the body that `body` makes over
// the rows of every chosen session. Failures are reported here.
void writeGroupedSynthesis(SynthesisFiles& f, const SynthesisBody& body,
                           const std::vector<std::string>& chosenSessions);

}  // namespace tovik
