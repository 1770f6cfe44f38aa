// Search engines and queries: the distinct engine pages of a synthesis file with their displays,
// the counts of engines, call pages, result pages and queries by kind, and their two sections.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "synthesis/class_moteur.h"
#include "synthesis/evt_synthese_globale.h"
#include "synthesis/visites_pages.h"

namespace tovik {

struct TotauxMoteurs {
    std::int16_t nbMoteurs = 0;
    std::int16_t consultationsAppels = 0;
    std::int16_t pagesAppels = 0;
    std::int16_t consultationsResultats = 0;
    std::int16_t revuesResultats = 0;
    std::int16_t pagesResultats = 0;
    long long dureeAppels = 0;  // seconds
    long long dureeResultats = 0;
    // Distinct result addresses of each kind of query.
    std::int16_t requetesSimples = 0;
    std::int16_t requetesAvancees = 0;
    std::int16_t requetesThematiques = 0;
    std::int16_t requetesAutres = 0;
};

struct SyntheseMoteurs {
    std::vector<ClassMoteur> pages;     // in order of first display
    std::vector<ClassMoteur> groupees;  // engine by engine
    TotauxMoteurs totaux;
};

// Builds the engine-page list from the rows that name an engine, then totals and groups it.
void calculer_moteurs(const RetainedRows& rows, const VisitesPages& visites,
                      SyntheseMoteurs& result);
void totaliser_moteurs(SyntheseMoteurs& result);
void grouper_moteurs(SyntheseMoteurs& result);

// The section MOTEURS, appended to `out`.
void ecrire_moteurs(const SyntheseMoteurs& result, std::string& out);
// The engines-and-queries section, appended to `out`.
void ecrire_moteurs_requetes(const SyntheseMoteurs& result, std::string& out);

}  // namespace tovik
