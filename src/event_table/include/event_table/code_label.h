// The French labels of the twelve event codes that take part in an analysis. The event table
// writes them in its "événement" column and the synthesis compares against them.
#pragma once

#include <string_view>

#include "text/cp1252.h"
#include "trace/trace_event.h"

namespace tovik {

inline constexpr std::string_view kLabelSessionOpening = "Ouverture Session";
inline constexpr std::string_view kLabelSessionClosing = "Fermeture Session";
inline constexpr std::string_view kLabelNavigationStart = "Début de navigation"_cp;
inline constexpr std::string_view kLabelNavigationEnd = "Fin de navigation";
inline constexpr std::string_view kLabelNoteTakingStart = "Début de notes"_cp;
inline constexpr std::string_view kLabelNoteTakingEnd = "Fin de notes";
inline constexpr std::string_view kLabelPageCall = "Appel page";
inline constexpr std::string_view kLabelPageEnd = "Fin page";
inline constexpr std::string_view kLabelPageDisplayed = "Page affichée"_cp;
inline constexpr std::string_view kLabelWindowOpening = "Ouverture Fenêtre"_cp;
inline constexpr std::string_view kLabelWindowClosing = "Fermeture Fenêtre"_cp;
inline constexpr std::string_view kLabelClick = "Clic";

// The label of a useful code; the empty text for any other code, which is never kept.
std::string_view codeLabel(EventCode code);

inline bool isUsefulCode(EventCode code) {
    return !codeLabel(code).empty();
}

}  // namespace tovik
