// The steps that rebuild a searcher's sessions, in the order they run; private to the synthesis.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "event_table/table_row.h"
#include "synthesis/search_session.h"
#include "synthesis/trace_lines.h"

namespace tovik {

// The rows of one session of the research measures: a session of the event table, or the part
// of it that a further opening starts.
struct SessionPart {
    SearchSession session;  // ordinal, line, flags, opening date and time
    std::vector<const TableRow*> rows;
};

// Cuts the table's rows into sessions: at each header row, at each further "Ouverture Session"
// row (a session opened in the same second as the one before), and where the trace shows a
// session opening that the table lacks (dropped as an advertisement).
std::vector<SessionPart> splitSearchSessions(const std::vector<TableRow>& rows,
                                             const TraceLines& trace);

// Seconds from `start` to `time`, two times of day; a smaller time of day is on the next day.
// Zero when either cannot be read as a time.
long long secondsBetween(std::string_view start, std::string_view time);

// The window a row happened in: its "fenêtre" column, or the trace's window where the table
// leaves the column empty (clicks, window openings, browser pages).
std::string windowOf(const TableRow& row, const TraceLines& trace);

// The origin of a page call, from the trace.
Origin originOf(const TableRow& call, const TraceLines& trace, std::string& text);

PageKind pageKindOf(const TableRow& row);

// Duration, sequences and page views of the session.
void readSessionBody(SessionPart& part, const TraceLines& trace);
// The submitted queries and the result pages of each.
void findQueries(SearchSession& session, const QueryTermReader& reader);
// The clicks from the result pages, their landing pages and the reading that follows.
void findClicks(SessionPart& part, const TraceLines& trace);

}  // namespace tovik
