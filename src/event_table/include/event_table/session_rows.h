// The rows of the session being written to the event table. A session can hold thousands of
// rows: a deque grows without moving the rows already built.
#pragma once

#include <deque>

#include "event_table/event_row.h"

namespace tovik {

using SessionRows = std::deque<EventRow>;

}  // namespace tovik
