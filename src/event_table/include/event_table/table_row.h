// One row of the event table: the texts of its columns, exactly as they stand in the table's
// text (a table may have been edited by hand between the analysis and the synthesis). The texts
// are views: whoever hands rows out keeps the text they view (the table read back, or the lines
// the run wrote) for as long as the rows are used. At the format's limit a run keeps tens of
// thousands of rows for the synthesis, and one copy of their texts is already in memory.
#pragma once

#include <array>
#include <string_view>

namespace tovik {

struct TableRow {
    std::string_view traceRef, date, time, code, actionLabel, targetFrame, window, linkType, server,
        sessionServerNumber, runServerNumber, url, sessionPageNumber, runPageNumber, timeInSession,
        timeInSequence, pageDuration, pageTitle, level, engineName, queryType, searchEquation,
        packetNumber;
};

// The members of a row in the order of the table's columns: the one place that says which text
// is which column, for the reader and for the rows built in memory alike.
inline constexpr std::array<std::string_view TableRow::*, 23> kTableRowColumns = {
    &TableRow::traceRef,
    &TableRow::date,
    &TableRow::time,
    &TableRow::code,
    &TableRow::actionLabel,
    &TableRow::targetFrame,
    &TableRow::window,
    &TableRow::linkType,
    &TableRow::server,
    &TableRow::sessionServerNumber,
    &TableRow::runServerNumber,
    &TableRow::url,
    &TableRow::sessionPageNumber,
    &TableRow::runPageNumber,
    &TableRow::timeInSession,
    &TableRow::timeInSequence,
    &TableRow::pageDuration,
    &TableRow::pageTitle,
    &TableRow::level,
    &TableRow::engineName,
    &TableRow::queryType,
    &TableRow::searchEquation,
    &TableRow::packetNumber};

}  // namespace tovik
