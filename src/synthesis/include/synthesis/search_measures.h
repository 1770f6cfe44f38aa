// The measures that compare searchers, over the sessions rebuilt from the event table and the
// trace: how long they worked, what they read, which engines and queries they used, how they
// changed their queries, how often a result page led them to a page they read.
// docs/class_overview.md defines each one and names its source.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engines/query_kind.h"
#include "synthesis/search_session.h"

namespace tovik {

// The changes from one query to the next, in the order of QueryChange after First.
inline constexpr std::size_t kQueryChanges = 7;

// A click whose reading lasts this many seconds or more is a satisfied click.
inline constexpr long long kSatisfiedClickSeconds = 30;

struct SearchMeasures {
    long long sessionSeconds = 0;
    long long navigationCount = 0, navigationSeconds = 0;
    long long noteCount = 0, noteSeconds = 0;
    long long siteViews = 0, siteRevisits = 0;
    long long siteMeasuredViews = 0, siteMeasuredSeconds = 0;  // views whose display time is known
    long long engineChanges = 0;
    long long resultViews = 0, resultSeconds = 0;
    long long deepestPacket = 0;  // 0: no numbered packet viewed
    long long queries = 0;
    std::array<long long, kSearchKindCount> queriesByKind{};  // in searchKindIndex order
    long long queryTerms = 0;
    long long queryIntervals = 0, queryIntervalSeconds = 0;
    std::array<long long, kQueryChanges> changes{};
    long long clicks = 0, satisfiedClicks = 0, satisfiedLandingClicks = 0;
    long long queriesWithoutClick = 0;
    std::vector<long long> firstClickDelays;
    // What is counted as distinct: kept whole so that a total over sessions or users counts each
    // page, site, engine or query once.
    std::unordered_set<std::string> sitePages, sites, engines, callPages, distinctQueries;
};

SearchMeasures measureSession(const SearchSession& session);

// Adds `part` to `total`: sums are summed, distinct items gathered, the deepest packet kept.
void addMeasures(SearchMeasures& total, const SearchMeasures& part);

// How a figure is written: a count, a duration in whole seconds, or a ratio in hundredths.
enum class MeasureUnit { Count, Seconds, Hundredths };

struct MeasureColumn {
    std::string_view title;  // the overview's column title (Windows-1252)
    std::string_view name;   // the export's column name
    MeasureUnit unit;
    std::string_view description;  // one French sentence (Windows-1252)
};

inline constexpr std::size_t kMeasureColumns = 37;

// The figures in overview order, each with its column.
const std::array<MeasureColumn, kMeasureColumns>& measureColumns();
// The figures of `m`, in the order of measureColumns(); nullopt where a figure is undefined (a
// mean without any item, a ratio without any query).
std::array<std::optional<long long>, kMeasureColumns> measureFigures(const SearchMeasures& m);

}  // namespace tovik
