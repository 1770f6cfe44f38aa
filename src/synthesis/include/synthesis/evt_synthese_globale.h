// One retained row of the event table, as the synthesis files use it.
#pragma once

#include <string>
#include <vector>

namespace tovik {

struct evtSyntheseGlobale {
    std::string RefFichierTrace, Jour, Heure, stringAction, Vers, NumFen, TypeLien, NomServeur,
        NoServeurSeance, adrURL, NoURLSeance, HeureEvtDansSession, HeureEvtNoteOuNav, DureePage,
        TitrePage, Niveau, NomMoteur, TypeDeRequete, EqRech, NoPaquet, Origine;
};

using RetainedRows = std::vector<evtSyntheseGlobale>;

}  // namespace tovik
