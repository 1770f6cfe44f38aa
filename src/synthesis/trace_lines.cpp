#include "synthesis/trace_lines.h"

#include "text/text.h"

namespace tovik {

std::optional<long long> referenceLine(std::string_view reference) {
    const auto n = parseInt32(reference);
    if (!n) return std::nullopt;
    return *n;
}

const TraceEvent* TraceLines::atLine(long long line) const {
    if (line < kFirstLine || line - kFirstLine >= static_cast<long long>(events_.size()))
        return nullptr;
    return &events_[static_cast<std::size_t>(line - kFirstLine)];
}

const TraceEvent* TraceLines::atReference(std::string_view reference) const {
    const auto line = referenceLine(reference);
    return line ? atLine(*line) : nullptr;
}

std::optional<long long> TraceLines::lastOpeningBetween(long long after, long long before) const {
    for (long long line = before - 1; line > after; --line) {
        const TraceEvent* event = atLine(line);
        if (event && event->code == EventCode::SessionOpening) return line;
    }
    return std::nullopt;
}

}  // namespace tovik
