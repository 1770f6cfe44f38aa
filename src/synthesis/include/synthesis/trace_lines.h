// The events of a user's trace by their line number: what the event table leaves out of a row
// (the origin of a page, the window of a click or of a window opening, the whole clicked address,
// the session openings that the advertisement filter dropped) is looked up here through the row's
// "référence trace".
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "trace/trace_event.h"

namespace tovik {

class TraceLines {
public:
    // The events in trace order: the first one is line 3, after the two header lines.
    void add(TraceEvent event) { events_.push_back(std::move(event)); }

    // The event of a line; null when the trace has no such line.
    const TraceEvent* atLine(long long line) const;
    // The event a row of the event table names by its reference; null when the reference is not
    // a line number of this trace.
    const TraceEvent* atReference(std::string_view reference) const;

    // The first line after `after` and before `before` that opens a session; nullopt when none.
    // The last such line when there are several.
    std::optional<long long> lastOpeningBetween(long long after, long long before) const;

    static constexpr long long kFirstLine = 3;

private:
    std::vector<TraceEvent> events_;
};

// The line number a reference names; nullopt when it is not a number.
std::optional<long long> referenceLine(std::string_view reference);

}  // namespace tovik
