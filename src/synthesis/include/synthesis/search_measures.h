// The measures that compare searchers, over the retained rows of the event table: how long they
// worked, how much they read, which engines and queries they used, how they reformulated their
// queries and how often a result page led them to a page they read. docs/class_overview.md
// defines each one from the columns of the event table.
#pragma once

#include <array>
#include <string>
#include <unordered_set>

#include "synthesis/retained_row.h"

namespace tovik {

enum class QueryKind { Simple, Advanced, Thematic, Other };
inline constexpr std::size_t kQueryKinds = 4;
// Specialisation, generalisation, change, new: the reformulations counted.
inline constexpr std::size_t kReformulationKinds = 4;

struct SearchMeasures {
    long long sessionSeconds = 0;
    long long navigationCount = 0, navigationSeconds = 0;
    long long noteCount = 0, noteSeconds = 0;
    long long siteViews = 0;
    long long siteMeasuredViews = 0, siteMeasuredSeconds = 0;  // views whose display time is known
    long long resultViews = 0;
    long long clicksFromResults = 0, satisfiedClicks = 0;
    std::array<long long, kReformulationKinds> reformulations{};
    // What is counted as distinct: kept whole so that a total over sessions or users counts each
    // page, site, engine or query once.
    std::unordered_set<std::string> sitePages, sites, engines, callPages, resultPages;
    std::array<std::unordered_set<std::string>, kQueryKinds> queries;

    long long distinctQueries() const;
    // Mean display time of the site pages whose display time is known; -1 when there is none.
    long long meanSiteSeconds() const;
};

// A display of this many seconds or more after a click from a result page is a satisfied click.
inline constexpr long long kSatisfiedClickSeconds = 30;

// The measures of one session, from its retained rows in table order. Throws a Failure
// (SynthesisFailure, CounterOverflow) where the synthesis of the same rows would.
SearchMeasures measureSession(const RetainedRows& rows);

// Adds `part` to `total`: sums are summed, distinct items are gathered.
void addMeasures(SearchMeasures& total, const SearchMeasures& part);

}  // namespace tovik
