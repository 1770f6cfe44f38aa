// One retained row of the event table, as the synthesis files use it. Its texts view the
// table's, as the row they come from does: the table stays while the synthesis runs.
#pragma once

#include <string_view>
#include <vector>

namespace tovik {

struct RetainedRow {
    std::string_view traceRef, date, time, actionLabel, targetFrame, window, linkType, server,
        sessionServerNumber, url, sessionPageNumber, timeInSession, timeInSequence, pageDuration,
        pageTitle, level, engineName, queryType, searchEquation, packetNumber;
};

using RetainedRows = std::vector<RetainedRow>;

}  // namespace tovik
