// The French labels of the twelve event codes that take part in an analysis, as the event table
// writes them in its "événement" column. The texts live here and nowhere else: the table writes
// a code's label, and whoever reads the table back turns the label into its code again.
#pragma once

#include <optional>
#include <string_view>

#include "trace/trace_event.h"

namespace tovik {

// The label of a useful code; the empty text for any other code, which is never kept.
std::string_view codeLabel(EventCode code);

// The useful code whose label is exactly `label` (case counts); nullopt for any other text (a
// table edited by hand keeps its text, which then matches no event).
std::optional<EventCode> labelCode(std::string_view label);

inline bool isUsefulCode(EventCode code) {
    return !codeLabel(code).empty();
}

}  // namespace tovik
