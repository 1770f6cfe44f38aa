#include "synthesis/retain_synthesis_rows.h"

#include <optional>

#include "event_table/code_label.h"

namespace tovik {

namespace {

// The page ends that have a display time, and the markers of sessions and sequences.
bool isRetained(const TableRow& row) {
    const std::optional<EventCode> event = labelCode(row.actionLabel);
    if (!event) return false;
    switch (*event) {
        case EventCode::PageEnd:
            return !row.pageDuration.empty();
        case EventCode::NavigationStart:
        case EventCode::NavigationEnd:
        case EventCode::NoteTakingStart:
        case EventCode::NoteTakingEnd:
        case EventCode::SessionOpening:
        case EventCode::SessionClosing:
            return true;
        default:
            return false;
    }
}

RetainedRow copyOf(const TableRow& row) {
    RetainedRow r;
    r.traceRef = row.traceRef;
    r.date = row.date;
    r.time = row.time;
    r.actionLabel = row.actionLabel;
    r.targetFrame = row.targetFrame;
    r.window = row.window;
    r.linkType = row.linkType;
    r.server = row.server;
    r.sessionServerNumber = row.sessionServerNumber;
    r.url = row.url;
    r.sessionPageNumber = row.sessionPageNumber;
    r.timeInSession = row.timeInSession;
    r.timeInSequence = row.timeInSequence;
    r.pageDuration = row.pageDuration;
    r.pageTitle = row.pageTitle;
    r.level = row.level;
    r.engineName = row.engineName;
    r.queryType = row.queryType;
    r.searchEquation = row.searchEquation;
    r.packetNumber = row.packetNumber;
    return r;
}

}  // namespace

void retainSynthesisRows(std::vector<TableRow>& rows, RetainedRows& retained) {
    std::erase_if(rows, [](const TableRow& row) { return !isRetained(row); });
    retainSynthesisRows(std::span<const TableRow>(rows), retained);
}

void retainSynthesisRows(std::span<const TableRow> rows, RetainedRows& retained) {
    for (const TableRow& row : rows)
        if (isRetained(row)) retained.push_back(copyOf(row));
}

}  // namespace tovik
