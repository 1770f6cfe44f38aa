// The timeline of one session, from its rows of the event table as the synthesis reads them.
#pragma once

#include <string_view>
#include <vector>

#include "event_table/table_row.h"
#include "timeline/session_timeline.h"

namespace tovik {

// A row whose "temps / session" cannot be read as a time (a table edited by hand) takes no part.
SessionTimeline buildSessionTimeline(const std::vector<TableRow>& rows, std::string_view user,
                                     std::string_view sessionLine);

}  // namespace tovik
