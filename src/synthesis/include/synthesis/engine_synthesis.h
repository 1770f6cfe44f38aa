// Search engines and queries: the distinct engine pages of a synthesis file with their displays,
// the counts of engines, call pages, result pages and queries by kind, and their two sections.
#pragma once

#include <string>
#include <vector>

#include "synthesis/engine_page.h"
#include "synthesis/page_synthesis.h"
#include "synthesis/page_visits.h"
#include "synthesis/retained_row.h"
#include "text/counter16.h"

namespace tovik {

struct EngineTotals {
    Counter16 engineCount;
    Counter16 callViews;
    Counter16 callPages;
    Counter16 resultViews;
    Counter16 resultRepeatViews;
    Counter16 resultPages;
    long long callDuration = 0;  // seconds
    long long resultDuration = 0;
    // Distinct result addresses of each kind of query.
    Counter16 simpleQueries;
    Counter16 advancedQueries;
    Counter16 thematicQueries;
    Counter16 otherQueries;
};

using EngineSynthesis = PageSynthesis<EnginePage, EngineTotals>;

// Builds the engine-page list from the rows that name an engine, then totals and groups it.
void computeEngines(const RetainedRows& rows, const PageVisits& visits, EngineSynthesis& result);

// The section MOTEURS, appended to `out`.
void writeEngines(const EngineSynthesis& result, std::string& out);
// The engines-and-queries section, appended to `out`.
void writeEnginesAndQueries(const EngineSynthesis& result, std::string& out);

}  // namespace tovik
