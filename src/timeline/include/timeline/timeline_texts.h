// The French texts of a timeline picture (Windows-1252), the same in the SVG file and in the
// window.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "text/cp1252.h"
#include "timeline/session_timeline.h"

namespace tovik {

inline constexpr std::string_view kNavigationBandLabel = "Navigation";
inline constexpr std::string_view kNoteTakingBandLabel = "Prise de notes";
inline constexpr std::string_view kSitesHeading = "Sites";
inline constexpr std::string_view kEnginesHeading = "Moteurs";
inline constexpr std::string_view kKeyHeading = "Repères"_cp;
inline constexpr std::string_view kNoSite = "(aucune page)";
inline constexpr std::string_view kNoEngine = "(aucun)";
inline constexpr std::string_view kNoteTakingMarkLabel = "notes";
inline constexpr std::string_view kSessionEndMarkLabel = "fin";

// In the order of the key's entries: engine call, result page, display time not measured, start
// of a note-taking, end of the session, sequence left open.
inline constexpr std::array<std::string_view, 6> kKeyTexts = {
    "appel d'un moteur",
    "page de résultats (requête au-dessus)"_cp,
    "durée d'affichage non mesurée"_cp,
    "début de prise de notes"_cp,
    "fin de la session",
    "séquence non terminée"_cp};

// "Chronologie de la session du 12/03/2002 10:15:30 — dupont"
std::string timelineTitle(const SessionTimeline& timeline);

// "Fenêtre 2"; "Fenêtre ?" for page views without a window number.
std::string laneLabel(const TimelineLane& lane);

// The lines of a page view's tooltip: title, address, server, clock time, display time, and the
// engine with the query of an engine page.
std::vector<std::string> pageTooltipLines(const SessionTimeline& timeline, const PageView& page);

// "Navigation : 10:15:35 - 10:20:00", with " (non terminée)" for a sequence left open.
std::string spanTooltip(const SessionTimeline& timeline, const SequenceSpan& span);

// "www.site.fr (3 pages)"; "(sans serveur)" stands for the empty name.
std::string siteLegendText(const TimelineSite& site);

// "Google : 1 appel, 2 pages de résultats"
std::string engineLegendText(const TimelineEngine& engine);

// What a click on a result page shows: the engine and its search equation.
std::string resultPageQuery(const PageView& page);

}  // namespace tovik
