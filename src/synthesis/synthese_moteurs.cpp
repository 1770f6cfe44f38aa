#include "synthesis/synthese_moteurs.h"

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

const std::string& engineOf(const ClassMoteur& page) {
    return page.Moteur;
}

ClassMoteur entryOf(const evtSyntheseGlobale& row, const VisitesPages::Visites& visites) {
    ClassMoteur page;
    page.Moteur = row.NomMoteur;
    page.UrlMoteur = row.NomServeur;
    page.UrlPage = row.adrURL;
    page.TypeDeRequete = row.TypeDeRequete;
    page.EqRech = row.EqRech;
    page.NoPaquet = row.NoPaquet;
    page.NbVisite = std::to_string(visites.nombre);
    page.Duree = writeTimeText(visites.secondes);
    return page;
}

std::int16_t& queryCounter(TotauxMoteurs& result, std::string_view kind) {
    if (kind == "Simple") return result.requetesSimples;
    if (kind == "Avancée"_cp) return result.requetesAvancees;
    if (kind == "Thématique"_cp) return result.requetesThematiques;
    return result.requetesAutres;
}

}  // namespace

void calculer_moteurs(const RetainedRows& rows, const VisitesPages& visites,
                      SyntheseMoteurs& result) {
    result = SyntheseMoteurs{};
    std::unordered_set<std::string_view> listed;
    for (const auto& row : rows) {
        if (row.NomMoteur.empty() || !listed.insert(row.adrURL).second) continue;
        result.pages.push_back(entryOf(row, visites.of(row.adrURL)));
    }
    totaliser_moteurs(result);
    grouper_moteurs(result);
}

void totaliser_moteurs(SyntheseMoteurs& result) {
    TotauxMoteurs& totals = result.totaux;
    totals = TotauxMoteurs{};
    addToCounter(totals.nbMoteurs, countDistinctNames(result.pages, engineOf));
    for (const auto& page : result.pages) {
        long long visits = std::stoll(page.NbVisite);
        if (page.TypeDeRequete == "Appel") {
            addToCounter(totals.consultationsAppels, visits);
            addDurationSum(totals.dureeAppels, page.Duree);
            addToCounter(totals.pagesAppels, 1);
        } else {
            addToCounter(queryCounter(totals, page.TypeDeRequete), 1);
            addToCounter(totals.consultationsResultats, visits);
            addToCounter(totals.revuesResultats, visits - 1);
            addDurationSum(totals.dureeResultats, page.Duree);
        }
    }
    totals.pagesResultats =
        static_cast<std::int16_t>(totals.consultationsResultats - totals.revuesResultats);
}

void grouper_moteurs(SyntheseMoteurs& result) {
    result.groupees = groupByName(result.pages, engineOf);
}

void ecrire_moteurs(const SyntheseMoteurs& moteurs, std::string& out) {
    const TotauxMoteurs& result = moteurs.totaux;
    ecrire_entete_section(out, "MOTEURS", "nb de moteurs", result.nbMoteurs);
    out += CsvLine()
               .text("appels")
               .number(result.consultationsAppels)
               .text(writeTimeText(result.dureeAppels))
               .number(result.pagesAppels)
               .line();
    out += CsvLine()
               .text("résultats"_cp)
               .number(result.consultationsResultats)
               .text(writeTimeText(result.dureeResultats))
               .number(result.pagesResultats)
               .line();
    out += CsvLine().text("").line();
    out += CsvLine().text("requêtes"_cp).text("nb").line();
    // The query counters are texts in this section, quoted like every text.
    out += CsvLine().text("simples").text(std::to_string(result.requetesSimples)).line();
    out += CsvLine().text("avancées"_cp).text(std::to_string(result.requetesAvancees)).line();
    out += CsvLine().text("thématiques"_cp).text(std::to_string(result.requetesThematiques)).line();
    out += CsvLine().text("autres").text(std::to_string(result.requetesAutres)).line();
}

void ecrire_moteurs_requetes(const SyntheseMoteurs& result, std::string& out) {
    out += CsvLine().text("").line();
    out += CsvLine().text("MOTEURS ET REQUETES").line();
    out += CsvLine().text("").line();
    out += CsvLine()
               .text("moteur")
               .text("type de requête"_cp)
               .text("eq. de recherche")
               .text("no paquet")
               .text("nb de fois")
               .text("durée"_cp)
               .text("url moteur")
               .text("url page")
               .line();
    const ClassMoteur* previous = nullptr;
    for (const auto& page : result.groupees) {
        // The engine is named where the name changes, case counting: a page of another case form
        // within a group shows its own form.
        bool first = !previous || page.Moteur != previous->Moteur;
        out += CsvLine()
                   .text(first ? std::string_view(page.Moteur) : std::string_view())
                   .text(page.TypeDeRequete)
                   .text(page.EqRech)
                   .text(page.NoPaquet)
                   .text(page.NbVisite)
                   .text(page.Duree)
                   .text(page.UrlMoteur)
                   .text(page.UrlPage)
                   .line();
        previous = &page;
    }
}

}  // namespace tovik
