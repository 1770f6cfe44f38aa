#include <array>

#include "import/import_files.h"
#include "import/import_history.h"
#include "text/cp1252.h"
#include "text/paths.h"

namespace tovik {

namespace {

// The reasons in the order of SkipReason.
constexpr std::array<std::string_view, kSkipReasonCount> kReasonTexts{
    "hors de la période choisie"_cp,
    "domaines exclus"_cp,
    "adresses hors du web (pages du navigateur, fichiers)"_cp,
    "pages chargées dans un cadre"_cp,
    "téléchargements"_cp,
    "visites ajoutées par le navigateur pour un mot-clé"_cp,
    "étapes de redirection, fondues dans la page affichée"_cp,
    "actualisations, fondues dans l'affichage de la page"_cp,
};

std::string line(std::string_view label, std::size_t n) {
    return std::string(label) + " : " + std::to_string(n) + "\r\n";
}

}  // namespace

std::string importReportText(const PreparedImport& prepared) {
    const SelectionCounts& c = prepared.counts;
    std::string text = "Historique lu : " + shownPaths(prepared.database) + " (" +
                       std::string(browserName(prepared.request.browser)) + ")\r\n";
    text += line("Visites lues", c.read);
    text += line("Visites gardées (pages affichées)"_cp, c.kept);
    text += line("Visites écartées"_cp, c.read - c.kept);
    for (std::size_t r = 0; r < kSkipReasonCount; ++r)
        if (c.skipped[r] != 0) text += line("  " + std::string(kReasonTexts[r]), c.skipped[r]);
    if (prepared.excludedDomainCount != 0)
        text += line("Domaines de la liste d'exclusion"_cp, prepared.excludedDomainCount);
    std::array<std::size_t, 3> sources{};
    std::size_t clicks = 0;
    for (const MappedSession& s : prepared.mapping.sessions)
        for (const MappedPage& p : s.pages) {
            ++sources[static_cast<std::size_t>(p.source)];
            clicks += p.click ? 1 : 0;
        }
    text += line("Séances"_cp, prepared.mapping.sessions.size());
    text += line("Clics retrouvés (page d'origine connue)"_cp, clicks);
    text += line("Durées d'affichage données par le navigateur"_cp, sources[0]);
    text += line("Durées d'affichage estimées jusqu'à la page suivante"_cp, sources[1]);
    text += line("Durées d'affichage estimées et plafonnées"_cp, sources[2]);
    text += line("Caractères des titres remplacés (hors Windows-1252)"_cp,
                 prepared.mapping.titleReplacements);
    if (prepared.parts.size() > 1) {
        text +=
            "Historique trop long pour une seule trace : " + std::to_string(prepared.parts.size()) +
            std::string(" utilisateurs écrits :"_cp);
        for (const ImportPart& part : prepared.parts) text += " " + part.name;
        text += "\r\n";
    }
    return text;
}

}  // namespace tovik
