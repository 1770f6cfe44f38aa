// One row of the event table as read back from the file: the texts of its columns, exactly as
// they stand (a table may have been edited by hand between the analysis and the synthesis).
#pragma once

#include <string>

namespace tovik {

struct TableRow {
    std::string traceRef, date, time, code, actionLabel, targetFrame, window, linkType, server,
        sessionServerNumber, runServerNumber, url, sessionPageNumber, runPageNumber, timeInSession,
        timeInSequence, pageDuration, pageTitle, level, engineName, queryType, searchEquation,
        packetNumber;
};

}  // namespace tovik
