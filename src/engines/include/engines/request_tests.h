// The eight request tests, tried in this order by AnalyseRequeteMoteur. Each goes through its list
// in load order; the first line that passes decides and sets `name` to its Nom.
#pragma once

#include <string>
#include <string_view>

#include "engines/last_recherche_simple.h"
#include "engines/moteurs.h"

namespace tovik {

// What a test is given and what it may set.
struct RequestQuery {
    std::string_view server;
    std::string_view rest;
};

struct RequestFound {
    std::string name;
    std::string theme;
    std::string equation;
    std::string packet;
};

bool IsAppelSimple(const Moteurs& m, RequestFound& f, const RequestQuery& q);
bool IsAppelIndirect(const Moteurs& m, RequestFound& f, const RequestQuery& q);
bool IsAppelAvance(const Moteurs& m, RequestFound& f, const RequestQuery& q);
bool IsAppelThematique(const Moteurs& m, RequestFound& f, const RequestQuery& q);
bool IsRechercheThematique(const Moteurs& m, RequestFound& f, const RequestQuery& q);
bool IsRechercheSimple(const Moteurs& m, DerniereRechercheSimple& last, RequestFound& f,
                       const RequestQuery& q);
bool IsRechercheAvancee(const Moteurs& m, RequestFound& f, const RequestQuery& q);
bool IsAvanceComplexe(const Moteurs& m, RequestFound& f, const RequestQuery& q);

}  // namespace tovik
