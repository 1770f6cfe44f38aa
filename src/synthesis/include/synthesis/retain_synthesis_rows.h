// Which rows of a session a synthesis uses: the sequence and session markers, and the page ends
// that carry a display time.
#pragma once

#include <span>
#include <vector>

#include "event_table/table_row.h"
#include "synthesis/retained_row.h"

namespace tovik {

// Keeps in `rows` only the retained rows, in order, and appends a copy of each to `retained`.
void retainSynthesisRows(std::vector<TableRow>& rows, RetainedRows& retained);
// Appends a copy of each retained row of `rows` to `retained`, in order.
void retainSynthesisRows(std::span<const TableRow> rows, RetainedRows& retained);

}  // namespace tovik
