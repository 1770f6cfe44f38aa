// One row of the event table as read back from the file: the texts of its columns, exactly as
// they stand (a table may have been edited by hand between the analysis and the synthesis).
#pragma once

#include <array>
#include <string>

namespace tovik {

struct TableRow {
    std::string traceRef, date, time, code, actionLabel, targetFrame, window, linkType, server,
        sessionServerNumber, runServerNumber, url, sessionPageNumber, runPageNumber, timeInSession,
        timeInSequence, pageDuration, pageTitle, level, engineName, queryType, searchEquation,
        packetNumber;
};

// The members of a row in the order of the table's columns: the one place that says which text
// is which column, for the reader and for the rows built in memory alike.
inline constexpr std::array<std::string TableRow::*, 23> kTableRowColumns = {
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
