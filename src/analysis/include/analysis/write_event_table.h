// The event table: one comma-separated row per useful event of the chosen sessions, session
// after session, each session introduced by a header row, with times, windows, frames, servers,
// page numbers, display times, titles, levels and the search-engine columns.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/analysis_context.h"
#include "analysis/extract_useful_events.h"
#include "analysis/fill_page_titles.h"
#include "analysis/page_numbering.h"
#include "analysis/title_reading.h"
#include "event_table/built_event_table.h"
#include "event_table/event_row.h"
#include "event_table/event_table_writer.h"
#include "event_table/session_rows.h"
#include "io/buffered_output.h"
#include "text/counter16.h"

namespace tovik {

// A session whose rows are complete but for the titles still being read; it is written once
// they are, while the next sessions are built.
struct ClosedSession {
    SessionRows rows;
    std::vector<std::size_t> titled;  // the rows whose titles were asked for, in order
};

// What the table keeps from one session to the next.
struct TableRun {
    TableRun(const AnalysisContext& c, std::string_view folder, const History& h)
        : context(c),
          userFolder(folder),
          reportAddress(reportPage(folder)),
          history(h),
          titles(c.env.fs) {}

    const AnalysisContext& context;
    std::string userFolder;
    std::string reportAddress;  // the report page, compared with every page address
    SessionHistoryIndex history;
    PageNumbering runPages;  // runPages.counter: the last run-wide page number
    ServerNumbering runServers;
    Counter16 linesRead{kHeaderLines};
    Counter16 linesWritten{kHeaderLines};
    BuiltEventTable built;  // what the file holds, for the steps after the table
    TitleReading titles;
    std::deque<ClosedSession> waiting;  // closed, not yet written, oldest first
};

// What the steps after the table read: the table's rows, as its file holds them when it was
// written whole; after a failure the rows of the sessions already closed, while the table's file
// stays as the previous run left it.
struct EventTableOutcome {
    bool written = false;  // false: the run's file-creation failure (no report block)
    BuiltEventTable table;
};

// Writes the table at `tableFile` from the useful events, in a temporary file of its own that
// replaces the table in one rename when complete. A failure shows its message. An empty
// `tableFile`: the rows are built and no file is written (a picture of a session needs the rows
// only).
[[nodiscard]] EventTableOutcome writeEventTable(const AnalysisContext& context,
                                                const History& history, const UsefulEvents& useful,
                                                std::string_view tableFile,
                                                std::string_view userFolder);

// Completes the rows of a session (numbers, display times, titles) and writes them, or, while
// its titles are read on a second thread, leaves it waiting and writes the sessions closed
// more than kSessionsWaiting closings before. The texts written go to the table built in memory;
// `rows` is left emptied.
void closeSession(TableRun& run, const std::string& sessionKey, SessionRows& rows,
                  BufferedOutput& out);

// How many closed sessions wait for their titles while the next ones are built.
inline constexpr std::size_t kSessionsWaiting = 16;

// Writes the sessions left waiting by closeSession, oldest first, once their titles are read.
void writeWaitingSessions(TableRun& run, BufferedOutput& out);

}  // namespace tovik
