// A session's rows as the run wrote them to the event table: the text of their lines, and each
// row's texts viewed in that text, so that the rows kept for the synthesis cost no second copy.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "event_table/table_row.h"

namespace tovik {

struct WrittenRows {
    // Held apart from the rows: moving them keeps every view where it points.
    std::unique_ptr<const std::string> lines;
    std::vector<TableRow> rows;
};

}  // namespace tovik
