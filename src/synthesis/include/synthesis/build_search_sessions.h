// The sessions of one user as the research measures see them, rebuilt from the rows of the
// user's event table and the user's trace.
#pragma once

#include <vector>

#include "event_table/table_row.h"
#include "synthesis/query_terms.h"
#include "synthesis/search_session.h"
#include "synthesis/trace_lines.h"

namespace tovik {

// `rows`: every row of the event table in table order, header rows included (one or more
// sessions); `trace`: the events of the trace the table was made from.
std::vector<SearchSession> buildSearchSessions(const std::vector<TableRow>& rows,
                                               const TraceLines& trace,
                                               const QueryTermReader& reader);

}  // namespace tovik
