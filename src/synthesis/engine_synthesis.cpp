#include "synthesis/engine_synthesis.h"

#include <array>
#include <optional>
#include <string_view>

#include "engines/query_kind.h"
#include "synthesis/add_duration.h"
#include "synthesis/group_by_name.h"
#include "synthesis/section_head.h"
#include "synthesis/synthesis_failure.h"
#include "text/cp1252.h"
#include "text/csv_line.h"
#include "text/text.h"
#include "text/time_text.h"

namespace tovik {

namespace {

std::string_view engineOf(const EnginePage& page) {
    return page.engine;
}

bool namesEngine(const RetainedRow& row) {
    return !row.engineName.empty();
}

EnginePage entryOf(const RetainedRow& row, const PageVisits::Visits& visits) {
    EnginePage page;
    page.engine = row.engineName;
    page.engineUrl = row.server;
    page.pageUrl = row.url;
    page.queryType = row.queryType;
    page.searchEquation = row.searchEquation;
    page.packetNumber = row.packetNumber;
    page.visitCount = std::to_string(visits.count);
    page.duration = writeTimeText(visits.seconds);
    return page;
}

// The counter of each kind of submitted query, in the order of searchKindIndex.
constexpr std::array<Counter16 EngineTotals::*, kSearchKindCount> kQueryCounters = {
    &EngineTotals::simpleQueries, &EngineTotals::advancedQueries, &EngineTotals::thematicQueries};

Counter16& queryCounter(EngineTotals& result, std::string_view kind) {
    const std::optional<std::size_t> index = searchKindIndex(queryKindOf(kind));
    return index ? result.*kQueryCounters[*index] : result.otherQueries;
}

EngineTotals engineTotals(const std::vector<EnginePage>& pages) {
    EngineTotals totals;
    totals.engineCount += countDistinctNames(pages, engineOf);
    for (const auto& page : pages) {
        long long visits = std::stoll(page.visitCount);
        if (queryKindOf(page.queryType) == QueryKind::Call) {
            totals.callViews += visits;
            addDurationSum(totals.callDuration, page.duration);
            totals.callPages += 1;
        } else {
            queryCounter(totals, page.queryType) += 1;
            totals.resultViews += visits;
            totals.resultRepeatViews += visits - 1;
            addDurationSum(totals.resultDuration, page.duration);
        }
    }
    totals.resultPages = Counter16::of(totals.resultViews - totals.resultRepeatViews);
    return totals;
}

}  // namespace

void computeEngines(const RetainedRows& rows, const PageVisits& visits, EngineSynthesis& result) {
    result = synthesizePages(listDistinctPages<EnginePage>(rows, visits, namesEngine, entryOf),
                             engineOf, engineTotals);
}

void writeEngines(const EngineSynthesis& engines, std::string& out) {
    const EngineTotals& result = engines.totals;
    writeSectionHead(out, "MOTEURS", "nb de moteurs", result.engineCount);
    out += pageCountLine("appels", result.callViews, result.callDuration, result.callPages);
    out += pageCountLine("résultats"_cp, result.resultViews, result.resultDuration,
                         result.resultPages);
    out += CsvLine().text("").line();
    out += CsvLine().text("requêtes"_cp).text("nb").line();
    // The query counters are texts in this section, quoted like every text.
    out += CsvLine().text("simples").text(std::to_string(result.simpleQueries)).line();
    out += CsvLine().text("avancées"_cp).text(std::to_string(result.advancedQueries)).line();
    out += CsvLine().text("thématiques"_cp).text(std::to_string(result.thematicQueries)).line();
    out += CsvLine().text("autres").text(std::to_string(result.otherQueries)).line();
}

void writeEnginesAndQueries(const EngineSynthesis& result, std::string& out) {
    const CsvLine columns = CsvLine()
                                .text("moteur")
                                .text("type de requête"_cp)
                                .text("eq. de recherche")
                                .text("no paquet")
                                .text("nb de fois")
                                .text("durée"_cp)
                                .text("url moteur")
                                .text("url page");
    writeGroupedPages(out, "MOTEURS ET REQUETES", columns, result.grouped, engineOf,
                      [](const EnginePage& page, std::string_view engine) {
                          return CsvLine()
                              .text(engine)
                              .text(page.queryType)
                              .text(page.searchEquation)
                              .text(page.packetNumber)
                              .text(page.visitCount)
                              .text(page.duration)
                              .text(page.engineUrl)
                              .text(page.pageUrl)
                              .line();
                      });
}

}  // namespace tovik
