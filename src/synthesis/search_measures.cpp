#include "synthesis/search_measures.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "event_table/event_row.h"
#include "synthesis/query_terms.h"
#include "synthesis/sequence_synthesis.h"
#include "text/cp1252.h"
#include "text/text.h"
#include "text/time_text.h"

namespace tovik {

namespace {

constexpr std::string_view kPageEnd = "Fin page";
constexpr std::string_view kSessionEnd = "Fermeture Session";
constexpr std::string_view kSiteLevel = "Site";
constexpr std::string_view kCallLevel = "Appel";
constexpr std::string_view kResultLevel = "Résultats"_cp;

QueryKind kindOf(std::string_view queryType) {
    if (queryType == "Simple") return QueryKind::Simple;
    if (queryType == "Avancée"_cp) return QueryKind::Advanced;
    if (queryType == "Thématique"_cp) return QueryKind::Thematic;
    return QueryKind::Other;
}

std::size_t reformulationIndex(Reformulation r) {
    switch (r) {
        case Reformulation::Specialisation:
            return 0;
        case Reformulation::Generalisation:
            return 1;
        case Reformulation::Change:
            return 2;
        default:
            return 3;
    }
}

// The session lasts until its closing row; a session cut short lasts until its last row.
long long sessionSeconds(const RetainedRows& rows) {
    if (rows.empty()) return 0;
    auto closing = std::find_if(rows.rbegin(), rows.rend(), [](const RetainedRow& row) {
        return row.actionLabel == kSessionEnd;
    });
    const RetainedRow& last = closing != rows.rend() ? *closing : rows.back();
    return readTimeText(last.timeInSession, true).value_or(0);
}

// Queries in order of first appearance: each new one is compared with the one before it.
class QueryTrail {
public:
    void see(const RetainedRow& row, SearchMeasures& m) {
        const QueryKind kind = kindOf(row.queryType);
        std::string key = toLower(row.engineName) + '\t' + toLower(row.searchEquation);
        if (!m.queries[static_cast<std::size_t>(kind)].insert(std::move(key)).second) return;
        QueryTerms terms = queryTerms(row.searchEquation);
        if (previous_) {
            const Reformulation r = classifyReformulation(*previous_, terms);
            if (r != Reformulation::Same) ++m.reformulations[reformulationIndex(r)];
        }
        previous_ = std::move(terms);
    }

private:
    std::optional<QueryTerms> previous_;
};

void countSequences(const RetainedRows& rows, SearchMeasures& m) {
    SequenceSynthesis sequences;
    computeSequences(rows, sequences);
    m.navigationCount = sequences.navigationCount;
    m.navigationSeconds = sequences.navigationDuration;
    m.noteCount = sequences.noteCount;
    m.noteSeconds = sequences.noteDuration;
}

// A page view of level "Site": counted, and a click from a result page when the view before it
// in the same window was of a result page.
void countSiteView(const RetainedRow& row, bool afterResult, SearchMeasures& m) {
    ++m.siteViews;
    m.sitePages.insert(row.url);
    m.sites.insert(toLower(row.server));
    const std::optional<long long> seconds =
        row.pageDuration == kUnmeasuredDuration ? std::nullopt : readTimeText(row.pageDuration);
    if (seconds) {
        ++m.siteMeasuredViews;
        m.siteMeasuredSeconds += *seconds;
    }
    if (!afterResult) return;
    ++m.clicksFromResults;
    if (seconds && *seconds >= kSatisfiedClickSeconds) ++m.satisfiedClicks;
}

}  // namespace

long long SearchMeasures::distinctQueries() const {
    long long n = 0;
    for (const auto& q : queries) n += static_cast<long long>(q.size());
    return n;
}

long long SearchMeasures::meanSiteSeconds() const {
    if (siteMeasuredViews == 0) return -1;
    return (2 * siteMeasuredSeconds + siteMeasuredViews) / (2 * siteMeasuredViews);
}

SearchMeasures measureSession(const RetainedRows& rows) {
    SearchMeasures m;
    m.sessionSeconds = sessionSeconds(rows);
    countSequences(rows, m);
    QueryTrail trail;
    std::unordered_map<std::string, std::string> lastLevelByWindow;
    for (const auto& row : rows) {
        if (row.actionLabel != kPageEnd) continue;
        std::string& lastLevel = lastLevelByWindow[row.window];
        if (!row.engineName.empty()) m.engines.insert(toLower(row.engineName));
        if (row.level == kSiteLevel) {
            countSiteView(row, lastLevel == kResultLevel, m);
        } else if (row.level == kCallLevel) {
            m.callPages.insert(row.url);
        } else if (row.level == kResultLevel) {
            ++m.resultViews;
            m.resultPages.insert(row.url);
            trail.see(row, m);
        }
        lastLevel = row.level;
    }
    return m;
}

void addMeasures(SearchMeasures& total, const SearchMeasures& part) {
    total.sessionSeconds += part.sessionSeconds;
    total.navigationCount += part.navigationCount;
    total.navigationSeconds += part.navigationSeconds;
    total.noteCount += part.noteCount;
    total.noteSeconds += part.noteSeconds;
    total.siteViews += part.siteViews;
    total.siteMeasuredViews += part.siteMeasuredViews;
    total.siteMeasuredSeconds += part.siteMeasuredSeconds;
    total.resultViews += part.resultViews;
    total.clicksFromResults += part.clicksFromResults;
    total.satisfiedClicks += part.satisfiedClicks;
    for (std::size_t k = 0; k < kReformulationKinds; ++k)
        total.reformulations[k] += part.reformulations[k];
    total.sitePages.insert(part.sitePages.begin(), part.sitePages.end());
    total.sites.insert(part.sites.begin(), part.sites.end());
    total.engines.insert(part.engines.begin(), part.engines.end());
    total.callPages.insert(part.callPages.begin(), part.callPages.end());
    total.resultPages.insert(part.resultPages.begin(), part.resultPages.end());
    for (std::size_t k = 0; k < kQueryKinds; ++k)
        total.queries[k].insert(part.queries[k].begin(), part.queries[k].end());
}

}  // namespace tovik
