#include "engines/analyser_url_moteur.h"

#include <array>

#include "engines/analyse_requete_moteur.h"
#include "engines/split_url.h"
#include "engines/url_valide.h"
#include "text/text.h"

namespace tovik {

namespace {

constexpr std::array<std::string_view, 4> kIgnoredMarks = {
    "\\WINDOWS\\SYSTEM\\SHDOCLC.DLL", "\\system32\\shdoclc.dll", "about:blank", "javascript"};

}  // namespace

bool url_a_ignorer(std::string_view address) {
    for (std::string_view mark : kIgnoredMarks)
        if (containsNoCase(address, mark)) return true;
    return false;
}

ResultatMoteur analyser_url_moteur(const Moteurs& moteurs, DerniereRechercheSimple& last,
                                   std::string_view address) {
    ResultatMoteur result;
    const UrlParts parts = SplitUrl(address);
    const std::string rest = parts.rest();
    std::string name;
    if (!IsUrlValide(moteurs, name, parts.Serveur, rest)) return result;

    // The engine is the one its [URL VALIDE] line names, whatever line recognised the request.
    std::string requestName;
    const RequeteMoteur request =
        AnalyseRequeteMoteur(moteurs, last, requestName, parts.Serveur, rest);
    result.EstMoteur = true;
    result.NomMoteur = name;
    result.TypeRequete = request.TypeRech;
    result.EqRech = request.Theme.empty() ? request.EqRech : request.Theme;
    result.Paquet = request.Paquet;
    return result;
}

}  // namespace tovik
