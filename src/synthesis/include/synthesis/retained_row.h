// One retained row of the event table, as the synthesis files use it.
#pragma once

#include <string>
#include <vector>

namespace tovik {

struct RetainedRow {
    std::string traceRef, date, time, actionLabel, targetFrame, window, linkType, server,
        sessionServerNumber, url, sessionPageNumber, timeInSession, timeInSequence, pageDuration,
        pageTitle, level, engineName, queryType, searchEquation, packetNumber;
};

using RetainedRows = std::vector<RetainedRow>;

}  // namespace tovik
