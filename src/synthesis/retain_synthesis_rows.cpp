#include "synthesis/retain_synthesis_rows.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "text/cp1252.h"

namespace tovik {

namespace {

constexpr std::array<std::string_view, 6> kMarkers = {
    "Début de navigation"_cp, "Fin de navigation", "Début de notes"_cp,
    "Fin de notes",           "Ouverture Session", "Fermeture Session"};

bool isRetained(const TableRow& row) {
    if (row.actionLabel == "Fin page") return !row.pageDuration.empty();
    return std::find(kMarkers.begin(), kMarkers.end(), row.actionLabel) != kMarkers.end();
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
