// Search engines and queries: the distinct engine pages of a synthesis file with their displays,
// the counts of engines, call pages, result pages and queries by kind, and their two sections.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "synthesis/engine_page.h"
#include "synthesis/page_visits.h"
#include "synthesis/retained_row.h"

namespace tovik {

struct EngineTotals {
    std::int16_t engineCount = 0;
    std::int16_t callViews = 0;
    std::int16_t callPages = 0;
    std::int16_t resultViews = 0;
    std::int16_t resultRepeatViews = 0;
    std::int16_t resultPages = 0;
    long long callDuration = 0;  // seconds
    long long resultDuration = 0;
    // Distinct result addresses of each kind of query.
    std::int16_t simpleQueries = 0;
    std::int16_t advancedQueries = 0;
    std::int16_t thematicQueries = 0;
    std::int16_t otherQueries = 0;
};

struct EngineSynthesis {
    std::vector<EnginePage> pages;    // in order of first display
    std::vector<EnginePage> grouped;  // engine by engine
    EngineTotals totals;
};

// Builds the engine-page list from the rows that name an engine, then totals and groups it.
void computeEngines(const RetainedRows& rows, const PageVisits& visits, EngineSynthesis& result);
void totalEngines(EngineSynthesis& result);
void groupEngines(EngineSynthesis& result);

// The section MOTEURS, appended to `out`.
void writeEngines(const EngineSynthesis& result, std::string& out);
// The engines-and-queries section, appended to `out`.
void writeEnginesAndQueries(const EngineSynthesis& result, std::string& out);

}  // namespace tovik
