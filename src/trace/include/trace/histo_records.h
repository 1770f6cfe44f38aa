// The three record kinds of the session history; RequeteMoteur is also what the URL analysis
// builds for a search-engine address.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace tovik {

struct RequeteSession {
    std::string Ident, Session, Jour, Heure;
};

struct RequeteSite {
    std::string Ident, Site, Reste, Cadre, URL, Jour, Heure, FichierHTMLLocal;
};

struct RequeteMoteur {
    std::string Ident, NomMoteur, TypeRech, EqRech, Autre, URL, Jour, Heure, FichierHTMLLocal,
        Paquet, Theme;
};

// One record of the session history, whichever its kind.
using HistoRecord = std::variant<RequeteSession, RequeteSite, RequeteMoteur>;

// "OSess" for 1, "FSess" for 2, the empty text otherwise.
std::string reqString(std::int32_t code);

}  // namespace tovik
