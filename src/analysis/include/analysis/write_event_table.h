// The event table: one comma-separated row per useful event of the chosen sessions, session
// after session, each session introduced by a header row, with times, windows, frames, servers,
// page numbers, display times, titles, levels and the search-engine columns.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analysis/analysis_context.h"
#include "analysis/fill_page_titles.h"
#include "analysis/page_numbering.h"
#include "event_table/event_row.h"
#include "event_table/event_table_writer.h"
#include "event_table/session_rows.h"
#include "io/buffered_output.h"
#include "text/counter16.h"

namespace tovik {

// What the table keeps from one session to the next.
struct TableRun {
    TableRun(const AnalysisContext& c, std::string_view folder, const History& h)
        : context(c), userFolder(folder), history(h) {}

    const AnalysisContext& context;
    std::string userFolder;
    SessionHistoryIndex history;
    PageNumbering runPages;  // runPages.counter: the last run-wide page number
    ServerNumbering runServers;
    Counter16 linesRead{2};
    Counter16 linesWritten{2};
};

// What the synthesis reads after the table: the table when it was written whole; after a failure
// the rows written before it (the sessions already closed), in a temporary file beside the table
// that the caller removes once read, while the table itself stays as the previous run left it.
struct EventTableOutcome {
    bool written = false;  // false: the run's file-creation failure (no report block)
    std::string readBack;
};

// Writes the table at `tableFile` from the temporary file of useful events, in a temporary file
// of its own that replaces the table in one rename when complete, then deletes the temporary file
// of useful events (on every path). A failure shows its message.
[[nodiscard]] EventTableOutcome writeEventTable(const AnalysisContext& context,
                                                const History& history, std::string_view usefulFile,
                                                std::string_view tableFile,
                                                std::string_view userFolder);

// Completes the rows of a session (numbers, display times, titles) and writes them.
void closeSession(TableRun& run, const std::string& sessionKey, SessionRows& rows,
                  BufferedOutput& out);

}  // namespace tovik
