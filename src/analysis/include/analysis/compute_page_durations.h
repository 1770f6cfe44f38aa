// How long each page stayed displayed: from its "Fin page" row to the next row that ends a
// display ("Appel page" or a sequence marker), measured on the sequence times.
#pragma once

#include <string_view>
#include <vector>

#include "event_table/event_row.h"
#include "event_table/session_rows.h"

namespace tovik {

// Fills pageDuration of the "Fin page" rows of a session. Throws AnalysisError when a sequence time
// cannot be read as a time.
void computePageDurations(SessionRows& rows);

}  // namespace tovik
