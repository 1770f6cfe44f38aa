// The titles of the boxes a command shows, which are also the captions of its menu item or
// window: one spelling for the windows, the command line and every layer that raises a box.
#pragma once

#include <string_view>

#include "text/cp1252.h"

namespace tovik {

inline constexpr std::string_view kAnalysisTitle = "Analyse des traces";
inline constexpr std::string_view kClassTitle = "Synthèse de la classe"_cp;
inline constexpr std::string_view kTimelineTitle = "Chronologie de la session";
inline constexpr std::string_view kExportTitle = "Export pour les statistiques";
inline constexpr std::string_view kImportTitle = "Importer un historique de navigateur";

}  // namespace tovik
