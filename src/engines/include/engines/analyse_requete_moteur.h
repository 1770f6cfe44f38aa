// The kind of request an address of a known engine makes: home page, advanced form, directory
// page, simple, advanced or thematic query, or "***" for any other page.
#pragma once

#include <string>
#include <string_view>

#include "engines/last_recherche_simple.h"
#include "engines/moteurs.h"
#include "trace/histo_records.h"

namespace tovik {

// Fills NomMoteur, TypeRech, Theme, EqRech, Paquet and Autre of a new record. `name` is the engine
// name given on entry; the tests set it to the Nom of the line that passes (and the complex
// advanced test may change it even when it does not pass). `last` is read and updated by the
// simple-query test.
RequeteMoteur AnalyseRequeteMoteur(const Moteurs& moteurs, DerniereRechercheSimple& last,
                                   std::string& name, std::string_view server,
                                   std::string_view rest);

}  // namespace tovik
