// Which rows of a session a synthesis uses: the sequence and session markers, and the page ends
// that carry a display time.
#pragma once

#include <vector>

#include "event_table/evt_analyse_globale.h"
#include "synthesis/evt_synthese_globale.h"

namespace tovik {

// Keeps in `rows` only the retained rows, in order, and appends a copy of each to `retained`.
void garder_evts_synthese(std::vector<evtAnalyseGlobale>& rows, RetainedRows& retained);

}  // namespace tovik
