// The line layout of a trace file: reading one event from an open trace, and writing one event
// in the same layout.
//
// Fields: "Jour","Heure",code,"short name",window, then the content fields of the code's
// family: three for page events (origin, frame, address), two for mouse events (tag, address),
// one for every other code.
#pragma once

#include <string>
#include <string_view>

#include "text/csv_line.h"
#include "text/text_reader.h"
#include "trace/trace_event.h"

namespace tovik {

// Reads the next event into `event` (made fresh first). The reader must stand at the first field of
// an event; callers test for the end before each call. False when the file ends (or fails) before
// every field of the event is read: `event` then holds the fields read so far. Malformed lines are
// not detected: a missing field is taken from the next line, a surplus one starts the next event.
[[nodiscard]] bool readEvent(TextReader& file, TraceEvent& event);

// Appends the fields of `event` to `line`, with `name` in the fourth field (the short name in a
// trace, or any other label). Double quotes become apostrophes.
void appendTraceFields(CsvLine& line, const TraceEvent& event, std::string_view name);

// One trace line, with the short name of the code and CR LF.
std::string traceLine(const TraceEvent& event);

}  // namespace tovik
