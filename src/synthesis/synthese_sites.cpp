#include "synthesis/synthese_sites.h"

#include <string_view>
#include <unordered_set>

#include "synthesis/duree.h"
#include "synthesis/entete_section.h"
#include "synthesis/grouper_par_nom.h"
#include "synthesis/synthesis_failure.h"
#include "text/cp1252.h"
#include "text/line_writer.h"
#include "text/text.h"
#include "text/time_text.h"

namespace tovik {

namespace {

const std::string& siteOf(const ClassSite& page) {
    return page.UrlSite;
}

ClassSite entryOf(const evtSyntheseGlobale& row, const VisitesPages::Visites& visites) {
    ClassSite page;
    page.UrlSite = row.NomServeur;
    page.UrlPage = row.adrURL;
    page.Titre = row.TitrePage;
    page.NbVisite = std::to_string(visites.nombre);
    page.Duree = writeTimeText(visites.secondes);
    return page;
}

}  // namespace

void calculer_sites(const RetainedRows& rows, const VisitesPages& visites, SyntheseSites& result) {
    result = SyntheseSites{};
    std::unordered_set<std::string_view> listed;
    for (const auto& row : rows) {
        if (row.Niveau != "Site" || !listed.insert(row.adrURL).second) continue;
        result.pages.push_back(entryOf(row, visites.of(row.adrURL)));
    }
    totaliser_sites(result);
    grouper_sites(result);
}

void totaliser_sites(SyntheseSites& sites) {
    TotauxSites& totals = sites.totaux;
    totals = TotauxSites{};
    addToCounter(totals.pagesDifferentes, static_cast<long long>(sites.pages.size()));
    addToCounter(totals.nbSites, countDistinctNames(sites.pages, siteOf));
    for (const auto& page : sites.pages) {
        addToCounter(totals.consultations, std::stoll(page.NbVisite));
        addDurationSum(totals.duree, page.Duree);
    }
}

void grouper_sites(SyntheseSites& result) {
    result.groupees = groupByName(result.pages, siteOf);
}

void ecrire_sites(const SyntheseSites& sites, std::string& out) {
    const TotauxSites& result = sites.totaux;
    ecrire_entete_section(out, "SITES", "nb de sites", result.nbSites);
    out += CsvLine()
               .text("")
               .number(result.consultations)
               .text(writeTimeText(result.duree))
               .number(result.pagesDifferentes)
               .line();
}

void ecrire_sites_pages(const SyntheseSites& result, std::string& out) {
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
    const ClassSite* previous = nullptr;
    for (const auto& page : result.groupees) {
        // The site is named where the name changes, case counting: a page of another case form
        // within a group shows its own form.
        bool first = !previous || page.UrlSite != previous->UrlSite;
        out += CsvLine()
                   .text(first ? std::string_view(page.UrlSite) : std::string_view())
                   .text(page.UrlPage)
                   .text(page.NbVisite)
                   .text(page.Duree)
                   .text(page.Titre)
                   .line();
        previous = &page;
    }
}

}  // namespace tovik
