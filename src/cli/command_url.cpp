// tovik-at-cli url ADDRESS...: how each address is split and what the event table would report
// for it, one line of eleven TAB-separated fields per address.
#include <array>
#include <string>

#include "cli/commands.h"
#include "engines/analyser_url_moteur.h"
#include "engines/split_url.h"
#include "text/cp1252.h"

namespace tovik {

namespace {

std::string urlLine(Program& program, const std::string& address) {
    const UrlParts parts = SplitUrl(address);
    ResultatMoteur engine;
    if (!url_a_ignorer(address))
        engine = analyser_url_moteur(program.moteurs, program.LastRechercheSimple, address);

    const std::array<const std::string*, 11> fields = {
        &parts.Protocole,    &parts.Separateurs, &parts.Serveur, &parts.Chemin,
        &parts.Fichier,      &parts.Extension,   &parts.Ancre,   &engine.NomMoteur,
        &engine.TypeRequete, &engine.EqRech,     &engine.Paquet};
    std::string line = *fields[0];
    for (std::size_t i = 1; i < fields.size(); ++i) {
        line += '\t';
        line += *fields[i];
    }
    return line;
}

}  // namespace

int commandUrl(CliRun& run) {
    for (const std::string& address : run.options.args) {
        const std::string line = toUtf8(urlLine(run.program, address)) + "\n";
        std::fwrite(line.data(), 1, line.size(), run.out);
    }
    std::fflush(run.out);
    return 0;
}

}  // namespace tovik
