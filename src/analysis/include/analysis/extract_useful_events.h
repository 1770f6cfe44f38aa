// The extraction of the useful events: the events of the chosen sessions, minus advertisements,
// of the twelve useful codes, taken from the trace with their line number in the trace and kept
// in memory for the event table.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/analysis_context.h"
#include "trace/trace_event.h"

namespace tovik {

// The trace's two header lines (trace format, user's name) come before its events, in the
// event table too.
inline constexpr std::int16_t kHeaderLines = 2;

// One kept event: its line number in the trace, and the event with every double quote of its
// texts turned into an apostrophe (the quotes never reach the table).
struct UsefulEvent {
    int reference = 0;
    TraceEvent event;
};

// A trace at the format's limit keeps tens of thousands of events: a deque grows without
// copying those already kept, nor touching twice their room.
using UsefulEventList = std::deque<UsefulEvent>;

// What the event table starts from: the trace's first two lines as read (fewer when the trace
// ended or failed before them), then the kept events in trace order.
struct UsefulEvents {
    std::vector<std::string> headerLines;
    UsefulEventList events;
};

// Removes the temporary files of useful events that killed runs of earlier versions left in the
// user folder (the run holds the user's lock, so no other run is using one).
void removeLeftoverUsefulEvents(FileSystem& fs, std::string_view userFolder,
                                std::string_view userName);

// Sets the progress total (2 + the events kept) and keeps the useful events, the trace streamed
// event by event. A failure ends the extraction with "Problème rencontré (garder_evt_utiles)";
// the events kept before it stay. chosenSessions: the chosen session lines, in order, none
// holding CR LF (cutAtLineBreaks).
UsefulEvents extractUsefulEvents(const AnalysisContext& context,
                                 const std::vector<std::string>& chosenSessions,
                                 std::string_view traceFile);

}  // namespace tovik
