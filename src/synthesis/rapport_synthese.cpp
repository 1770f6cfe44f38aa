#include "synthesis/rapport_synthese.h"

#include <algorithm>

#include "text/cp1252.h"
#include "text/paths.h"
#include "text/text.h"

namespace tovik {

std::string ecrire_rapport_synthese(const RapportSynthese& r) {
    const std::string n = std::to_string(r.nbSeances);
    std::string block;
    block += formatDate(r.quand) + "  " + formatTime(r.quand) + "\r\n";
    block += r.utilisateur + " - Analyse de " + n + " session(s) :\r\n\r\n";
    for (std::string_view line : r.seances) {
        block += "\tsession du ";
        block += line;
        block += kCrLf;
    }
    block += "\r\n";
    block += "Sauvegardes effectuées dans "_cp;
    block += r.dossier + "\r\n";
    int described = r.AnalyseGlobaleSeule ? 2 : r.nbSeances + 2;
    block += std::to_string(described);
    block += " fichiers décrits ci-dessous : \r\n\r\n"_cp;
    if (r.fichiers.size() >= 1) {
        block += r.fichiers[0] + " \t";
        block += "synthèse des "_cp;
        block += n + " SESSIONS REGROUPEES\r\n";
    }
    if (r.fichiers.size() >= 2) {
        block += r.fichiers[1] + " \t";
        block += "événements retenus pour l'analyse\r\n"_cp;
    }
    if (!r.AnalyseGlobaleSeule) {
        block += "\r\n";
        std::size_t perSession = r.fichiers.size() > 2 ? r.fichiers.size() - 2 : 0;
        for (std::size_t i = 0; i < std::min(perSession, r.seances.size()); ++i) {
            block += namePart(r.fichiers[i + 2]) + "   session du ";
            block += r.seances[i];
            block += kCrLf;
        }
    }
    block += "\r\n";
    return block;
}

}  // namespace tovik
