#include "synthesis/site_synthesis.h"

#include <string_view>
#include <unordered_set>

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

const std::string& siteOf(const SitePage& page) {
    return page.siteUrl;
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

}  // namespace

void computeSites(const RetainedRows& rows, const PageVisits& visits, SiteSynthesis& result) {
    result = SiteSynthesis{};
    std::unordered_set<std::string_view> listed;
    for (const auto& row : rows) {
        if (levelOf(row.level) != Level::Site || !listed.insert(row.url).second) continue;
        result.pages.push_back(entryOf(row, visits.of(row.url)));
    }
    totalSites(result);
    groupSites(result);
}

void totalSites(SiteSynthesis& sites) {
    SiteTotals& totals = sites.totals;
    totals = SiteTotals{};
    totals.distinctPages += static_cast<long long>(sites.pages.size());
    totals.siteCount += countDistinctNames(sites.pages, siteOf);
    for (const auto& page : sites.pages) {
        totals.views += std::stoll(page.visitCount);
        addDurationSum(totals.duration, page.duration);
    }
}

void groupSites(SiteSynthesis& result) {
    result.grouped = groupByName(result.pages, siteOf);
}

void writeSites(const SiteSynthesis& sites, std::string& out) {
    const SiteTotals& result = sites.totals;
    writeSectionHead(out, "SITES", "nb de sites", result.siteCount);
    out += CsvLine()
               .text("")
               .number(result.views)
               .text(writeTimeText(result.duration))
               .number(result.distinctPages)
               .line();
}

void writeSitesAndPages(const SiteSynthesis& result, std::string& out) {
    out += CsvLine().text("").line();
    out += CsvLine().text("SITES ET PAGES").line();
    out += CsvLine().text("").line();
    out += CsvLine()
               .text("site")
               .text("url page")
               .text("consultations")
               .text("durée"_cp)
               .text("titre")
               .line();
    const SitePage* previous = nullptr;
    for (const auto& page : result.grouped) {
        // The site is named where the name changes, case counting: a page of another case form
        // within a group shows its own form.
        bool first = !previous || page.siteUrl != previous->siteUrl;
        out += CsvLine()
                   .text(first ? std::string_view(page.siteUrl) : std::string_view())
                   .text(page.pageUrl)
                   .text(page.visitCount)
                   .text(page.duration)
                   .text(page.title)
                   .line();
        previous = &page;
    }
}

}  // namespace tovik
