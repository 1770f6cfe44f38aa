#include "synthesis/synthesis_report.h"

#include <algorithm>

#include "text/cp1252.h"
#include "text/paths.h"
#include "text/text.h"

namespace tovik {

std::string formatSynthesisReport(const SynthesisReport& r) {
    const std::string n = std::to_string(r.sessionCount);
    std::string block;
    block += formatDate(r.when) + "  " + formatTime(r.when) + "\r\n";
    block += r.user + " - Analyse de " + n + " session(s) :\r\n\r\n";
    for (std::string_view line : r.sessions) {
        block += "\tsession du ";
        block += line;
        block += kCrLf;
    }
    block += "\r\n";
    block += "Sauvegardes effectuées dans "_cp;
    block += r.folder + "\r\n";
    int described = r.groupedOnly ? 2 : r.sessionCount + 2;
    block += std::to_string(described);
    block += " fichiers décrits ci-dessous : \r\n\r\n"_cp;
    if (r.files.size() >= 1) {
        block += r.files[0] + " \t";
        block += "synthèse des "_cp;
        block += n + " SESSIONS REGROUPEES\r\n";
    }
    if (r.files.size() >= 2) {
        block += r.files[1] + " \t";
        block += "événements retenus pour l'analyse\r\n"_cp;
    }
    if (!r.groupedOnly) {
        block += "\r\n";
        std::size_t perSession = r.files.size() > 2 ? r.files.size() - 2 : 0;
        for (std::size_t i = 0; i < std::min(perSession, r.sessions.size()); ++i) {
            block += namePart(r.files[i + 2]) + "   session du ";
            block += r.sessions[i];
            block += kCrLf;
        }
    }
    block += "\r\n";
    return block;
}

}  // namespace tovik
