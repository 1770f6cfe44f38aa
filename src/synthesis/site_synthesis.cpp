#include "synthesis/site_synthesis.h"

#include <string_view>

#include "event_table/level.h"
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

std::string_view siteOf(const SitePage& page) {
    return page.siteUrl;
}

bool isSitePage(const RetainedRow& row) {
    return levelOf(row.level) == Level::Site;
}

SitePage entryOf(const RetainedRow& row, const PageVisits::Visits& visits) {
    SitePage page;
    page.siteUrl = row.server;
    page.pageUrl = row.url;
    page.title = row.pageTitle;
    page.visitCount = std::to_string(visits.count);
    page.duration = writeTimeText(visits.seconds);
    return page;
}

SiteTotals siteTotals(const std::vector<SitePage>& pages) {
    SiteTotals totals;
    totals.distinctPages += static_cast<long long>(pages.size());
    totals.siteCount += countDistinctNames(pages, siteOf);
    for (const auto& page : pages) {
        totals.views += std::stoll(page.visitCount);
        addDurationSum(totals.duration, page.duration);
    }
    return totals;
}

}  // namespace

void computeSites(const RetainedRows& rows, const PageVisits& visits, SiteSynthesis& result) {
    result = synthesizePages(listDistinctPages<SitePage>(rows, visits, isSitePage, entryOf), siteOf,
                             siteTotals);
}

void writeSites(const SiteSynthesis& sites, std::string& out) {
    const SiteTotals& result = sites.totals;
    writeSectionHead(out, "SITES", "nb de sites", result.siteCount);
    out += pageCountLine("", result.views, result.duration, result.distinctPages);
}

void writeSitesAndPages(const SiteSynthesis& result, std::string& out) {
    const CsvLine columns = CsvLine()
                                .text("site")
                                .text("url page")
                                .text("consultations")
                                .text("durée"_cp)
                                .text("titre");
    writeGroupedPages(out, "SITES ET PAGES", columns, result.grouped, siteOf,
                      [](const SitePage& page, std::string_view site) {
                          return CsvLine()
                              .text(site)
                              .text(page.pageUrl)
                              .text(page.visitCount)
                              .text(page.duration)
                              .text(page.title)
                              .line();
                      });
}

}  // namespace tovik
