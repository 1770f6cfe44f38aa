#include "synthesis/garder_evts_synthese.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "text/cp1252.h"

namespace tovik {

namespace {

constexpr std::array<std::string_view, 6> kMarkers = {
    "Début de navigation"_cp, "Fin de navigation", "Début de notes"_cp,
    "Fin de notes",           "Ouverture Session", "Fermeture Session"};

bool isRetained(const evtAnalyseGlobale& row) {
    if (row.stringAction == "Fin page") return !row.DureePage.empty();
    return std::find(kMarkers.begin(), kMarkers.end(), row.stringAction) != kMarkers.end();
}

evtSyntheseGlobale copyOf(const evtAnalyseGlobale& row) {
    evtSyntheseGlobale r;
    r.RefFichierTrace = row.RefFichierTrace.value_or("");
    r.Jour = row.Jour;
    r.Heure = row.Heure;
    r.stringAction = row.stringAction;
    r.Vers = row.Vers;
    r.NumFen = row.NumFen;
    r.TypeLien = row.TypeLien;
    r.NomServeur = row.NomServeur;
    r.NoServeurSeance = row.NoServeurSeance;
    r.adrURL = row.adrURL;
    r.NoURLSeance = row.NoURLSeance;
    r.HeureEvtDansSession = row.HeureEvtDansSession;
    r.HeureEvtNoteOuNav = row.HeureEvtNoteOuNav;
    r.DureePage = row.DureePage;
    r.TitrePage = row.TitrePage;
    r.Niveau = row.Niveau;
    r.NomMoteur = row.NomMoteur;
    r.TypeDeRequete = row.TypeDeRequete;
    r.EqRech = row.EqRech;
    r.NoPaquet = row.NoPaquet;
    r.Origine = row.Origine;
    return r;
}

}  // namespace

void garder_evts_synthese(std::vector<evtAnalyseGlobale>& rows, RetainedRows& retained) {
    std::erase_if(rows, [](const evtAnalyseGlobale& row) { return !isRetained(row); });
    retained.reserve(retained.size() + rows.size());
    for (const auto& row : rows) retained.push_back(copyOf(row));
}

}  // namespace tovik
