// The extraction of the useful events: the events of the chosen sessions, minus advertisements,
// of the twelve useful codes, copied from the trace into a temporary file in the user folder,
// each line preceded by its line number in the trace.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/analysis_context.h"
#include "io/buffered_output.h"
#include "trace/trace_event.h"

namespace tovik {

// The temporary file begins with the trace's two header lines (trace format, user's name), as
// the event table does.
inline constexpr std::int16_t kHeaderLines = 2;

// userFolder \ "temporaire1_de_" & userName & "." & token & ".tmp": a name of the run's own, so
// that two runs never share it.
std::string usefulEventsFileName(std::string_view userFolder, std::string_view userName,
                                 std::string_view token);

// Removes the temporary files of useful events that killed runs of the user left (the run holds
// the user's lock, so no other run is using one).
void removeLeftoverUsefulEvents(FileSystem& fs, std::string_view userFolder,
                                std::string_view userName);

// Removes the leftovers of killed runs, sets total (2 + the events kept) and writes the
// temporary file, streamed event by event; returns the temporary file's path. A failure ends the
// extraction with "Problème rencontré (garder_evt_utiles)"; the lines already written stay.
// chosenSessions: the chosen session lines, in order, none holding CR LF (cutAtLineBreaks).
std::string extractUsefulEvents(const AnalysisContext& context,
                                const std::vector<std::string>& chosenSessions,
                                std::string_view userFolder, std::string_view userName,
                                std::string_view traceFile);

// One line of the temporary file, the double quotes of the event's texts turned into apostrophes.
// False when the write fails.
[[nodiscard]] bool writeUsefulEvent(BufferedOutput& out, const std::string& reference,
                                    const TraceEvent& event);

}  // namespace tovik
