#include "event_table/libelle_action.h"

namespace tovik {

std::string_view libelle_action(std::int32_t code) {
    switch (code) {
        case 1:
            return kLibelleOuvertureSession;
        case 2:
            return kLibelleFermetureSession;
        case 3:
            return kLibelleDebutNavigation;
        case 4:
            return kLibelleFinNavigation;
        case 5:
            return kLibelleDebutNotes;
        case 6:
            return kLibelleFinNotes;
        case 10:
            return kLibelleAppelPage;
        case 13:
            return kLibelleFinPage;
        case 14:
            return kLibellePageAffichee;
        case 30:
            return kLibelleOuvertureFenetre;
        case 32:
            return kLibelleFermetureFenetre;
        case 41:
            return kLibelleClic;
        default:
            return {};
    }
}

}  // namespace tovik
