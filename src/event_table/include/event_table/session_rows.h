// The rows of the session being written to the event table, in order. Rows are only ever
// appended while the session is read, and no row is held by reference meanwhile: a vector keeps
// them in one block, where a deque would give each row (larger than its blocks) a node of its own.
#pragma once

#include <vector>

#include "event_table/event_row.h"

namespace tovik {

using SessionRows = std::vector<EventRow>;

}  // namespace tovik
