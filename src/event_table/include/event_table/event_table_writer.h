// Writing the event table's lines: the column titles and the rows, each value turned into its
// text here and nowhere else.
#pragma once

#include <string>
#include <vector>

#include "event_table/session_rows.h"
#include "event_table/written_rows.h"
#include "io/buffered_output.h"
#include "text/counter16.h"

namespace tovik {

// Line 3: the column titles.
void writeTableHeader(BufferedOutput& out, Counter16& linesWritten);

// One line per row, in order; the rows' texts as written come back viewed in the lines. Throws a
// Failure when the counter passes its limit (nothing of the list is written then) or the write
// fails.
WrittenRows writeEventRows(const SessionRows& rows, BufferedOutput& out, Counter16& linesWritten);

}  // namespace tovik
