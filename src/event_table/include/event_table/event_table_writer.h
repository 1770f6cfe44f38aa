// Writing the event table's lines: the column titles and the rows, each value turned into its
// text here and nowhere else.
#pragma once

#include <string>

#include "event_table/session_rows.h"
#include "io/buffered_output.h"
#include "text/counter16.h"

namespace tovik {

// Line 3: the column titles.
void writeTableHeader(BufferedOutput& out, Counter16& linesWritten);

// One line per row, in order. Throws a Failure when the counter passes its limit (nothing of the
// list is written then) or the write fails.
void writeEventRows(const SessionRows& rows, BufferedOutput& out, Counter16& linesWritten);

// The 22 texts after the trace reference, in column order.
std::array<std::string, kEventTableColumns - 1> rowTexts(const EventRow& row);

}  // namespace tovik
