// The rows of the session being written to the event table. A session can hold thousands of
// rows: a deque grows without moving the rows already built.
#pragma once

#include <deque>

#include "event_table/evt_analyse_globale.h"

namespace tovik {

using LignesSession = std::deque<evtAnalyseGlobale>;

}  // namespace tovik
