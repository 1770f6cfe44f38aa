#include "timeline/timeline_texts.h"

#include "timeline/clock_ticks.h"

namespace tovik {

namespace {

std::string counted(int n, std::string_view one, std::string_view many) {
    return std::to_string(n) + " " + std::string(n > 1 ? many : one);
}

}  // namespace

std::string timelineTitle(const SessionTimeline& timeline) {
    return std::string("Chronologie de la session du ") + timeline.sessionLine +
           std::string(" — "_cp) + timeline.user;
}

std::string laneLabel(const TimelineLane& lane) {
    return std::string("Fenêtre "_cp) + (lane.window.empty() ? std::string("?") : lane.window);
}

std::vector<std::string> pageTooltipLines(const SessionTimeline& timeline, const PageView& page) {
    std::vector<std::string> lines;
    lines.push_back(page.title.empty() ? std::string("(sans titre)") : page.title);
    lines.push_back(page.url);
    lines.push_back("Serveur : " + (page.server.empty() ? std::string("(aucun)") : page.server));
    lines.push_back("Heure : " + clockText(timeline, page.start));
    lines.push_back(std::string("Durée d'affichage : "_cp) +
                    (page.displayTime ? page.displayTimeText : std::string("non mesurée"_cp)));
    if (page.level == PageLevel::EngineCall)
        lines.push_back("Moteur : " + page.engineName + " (appel)");
    else if (page.level == PageLevel::EngineResults)
        lines.push_back(resultPageQuery(page));
    return lines;
}

std::string spanTooltip(const SessionTimeline& timeline, const SequenceSpan& span) {
    std::string text(span.kind == SequenceSpan::Kind::Navigation ? kNavigationBandLabel
                                                                 : kNoteTakingBandLabel);
    text += " : " + clockText(timeline, span.start) + " - " + clockText(timeline, span.end);
    if (!span.closed) text += " (non terminée)"_cp;
    return text;
}

std::string siteLegendText(const TimelineSite& site) {
    return (site.server.empty() ? std::string("(sans serveur)") : site.server) + " (" +
           counted(site.views, "page", "pages") + ")";
}

std::string engineLegendText(const TimelineEngine& engine) {
    return engine.name + " : " + counted(engine.calls, "appel", "appels") + ", " +
           counted(engine.resultPages, "page de résultats"_cp, "pages de résultats"_cp);
}

std::string resultPageQuery(const PageView& page) {
    return std::string("Moteur : ") + page.engineName + std::string(" — requête : "_cp) +
           page.searchEquation;
}

}  // namespace tovik
