// What the event table (and tovik-at-cli url) reports for a page address: whether it is a page of
// the browser itself, and for an engine's page the engine, the kind of query, the equation or
// theme and the packet.
#pragma once

#include <string>
#include <string_view>

#include "engines/last_recherche_simple.h"
#include "engines/moteurs.h"

namespace tovik {

// Pages of the browser itself, blank pages and script links: the address contains, without regard
// to case, "\WINDOWS\SYSTEM\SHDOCLC.DLL", "\system32\shdoclc.dll", "about:blank" or "javascript".
bool url_a_ignorer(std::string_view address);

struct ResultatMoteur {
    bool EstMoteur = false;   // the server is a search engine ([URL VALIDE]); else all texts empty
    std::string NomMoteur;    // the Nom of the [URL VALIDE] line
    std::string TypeRequete;  // "Appel", "Appel Indirect", "Appel Avancé", "Thématique", ...
    std::string EqRech;       // the theme when there is one, else the search equation
    std::string Paquet;
};

// Splits the address, asks IsUrlValide and, for an engine's address, AnalyseRequeteMoteur with an
// empty engine name. `last` carries the last simple query from one address to the next.
ResultatMoteur analyser_url_moteur(const Moteurs& moteurs, DerniereRechercheSimple& last,
                                   std::string_view address);

}  // namespace tovik
