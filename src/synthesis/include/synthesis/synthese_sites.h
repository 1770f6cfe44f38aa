// Sites and pages: the distinct pages of level "Site" of a synthesis file with their displays,
// the counts of sites and pages, and their two sections.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "synthesis/class_site.h"
#include "synthesis/evt_synthese_globale.h"
#include "synthesis/visites_pages.h"

namespace tovik {

struct TotauxSites {
    std::int16_t nbSites = 0;
    std::int16_t consultations = 0;
    std::int16_t pagesDifferentes = 0;
    long long duree = 0;  // seconds
};

struct SyntheseSites {
    std::vector<ClassSite> pages;     // in order of first display
    std::vector<ClassSite> groupees;  // site by site
    TotauxSites totaux;
};

// Builds the site-page list from the rows of level "Site", then totals and groups it.
void calculer_sites(const RetainedRows& rows, const VisitesPages& visites, SyntheseSites& result);
void totaliser_sites(SyntheseSites& result);
void grouper_sites(SyntheseSites& result);

// The section SITES, appended to `out`.
void ecrire_sites(const SyntheseSites& result, std::string& out);
// The sites-and-pages section, appended to `out`.
void ecrire_sites_pages(const SyntheseSites& result, std::string& out);

}  // namespace tovik
