// Sites and pages: the distinct pages of level "Site" of a synthesis file with their displays,
// the counts of sites and pages, and their two sections.
#pragma once

#include <string>
#include <vector>

#include "synthesis/page_synthesis.h"
#include "synthesis/page_visits.h"
#include "synthesis/retained_row.h"
#include "synthesis/site_page.h"
#include "text/counter16.h"

namespace tovik {

struct SiteTotals {
    Counter16 siteCount;
    Counter16 views;
    Counter16 distinctPages;
    long long duration = 0;  // seconds
};

using SiteSynthesis = PageSynthesis<SitePage, SiteTotals>;

// Builds the site-page list from the rows of level "Site", then totals and groups it.
void computeSites(const RetainedRows& rows, const PageVisits& visits, SiteSynthesis& result);

// The section SITES, appended to `out`.
void writeSites(const SiteSynthesis& result, std::string& out);
// The sites-and-pages section, appended to `out`.
void writeSitesAndPages(const SiteSynthesis& result, std::string& out);

}  // namespace tovik
