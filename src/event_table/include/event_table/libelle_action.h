// The French labels of the twelve event codes that take part in an analysis. The event table
// writes them in its "événement" column and the synthesis compares against them.
#pragma once

#include <cstdint>
#include <string_view>

#include "text/cp1252.h"

namespace tovik {

inline constexpr std::string_view kLibelleOuvertureSession = "Ouverture Session";
inline constexpr std::string_view kLibelleFermetureSession = "Fermeture Session";
inline constexpr std::string_view kLibelleDebutNavigation = "Début de navigation"_cp;
inline constexpr std::string_view kLibelleFinNavigation = "Fin de navigation";
inline constexpr std::string_view kLibelleDebutNotes = "Début de notes"_cp;
inline constexpr std::string_view kLibelleFinNotes = "Fin de notes";
inline constexpr std::string_view kLibelleAppelPage = "Appel page";
inline constexpr std::string_view kLibelleFinPage = "Fin page";
inline constexpr std::string_view kLibellePageAffichee = "Page affichée"_cp;
inline constexpr std::string_view kLibelleOuvertureFenetre = "Ouverture Fenêtre"_cp;
inline constexpr std::string_view kLibelleFermetureFenetre = "Fermeture Fenêtre"_cp;
inline constexpr std::string_view kLibelleClic = "Clic";

// The label of a useful code; the empty text for any other code, which is never kept.
std::string_view libelle_action(std::int32_t code);

inline bool est_code_utile(std::int32_t code) {
    return !libelle_action(code).empty();
}

}  // namespace tovik
