#include "engines/analyse_engine_query.h"

#include "engines/request_tests.h"
#include "text/cp1252.h"

namespace tovik {

EngineQuery analyseEngineQuery(const EngineDefinitions& engines, LastSimpleSearch& last,
                               std::string& name, std::string_view server, std::string_view rest) {
    QueryFound f;
    f.name = name;
    const QueryParts q{server, rest};
    EngineQuery r;

    if (isSimpleCall(engines, f, q)) {
        r.queryKind = "Appel";
    } else if (isIndirectCall(engines, f, q)) {
        r.queryKind = "Appel Indirect";
        r.theme = f.theme;
    } else if (isAdvancedCall(engines, f, q)) {
        r.queryKind = "Appel Avancé"_cp;
    } else if (isThematicCall(engines, f, q)) {
        r.queryKind = "Thématique"_cp;
        r.theme = f.theme;
    } else if (isThematicSearch(engines, f, q)) {
        r.queryKind = "Thématique"_cp;
        r.theme = f.theme;
        r.searchEquation = f.equation;
        r.packet = f.packet;
    } else if (isSimpleSearch(engines, last, f, q)) {
        r.queryKind = "Simple";
        r.searchEquation = f.equation;
        r.packet = f.packet;
    } else if (isAdvancedSearch(engines, f, q) || isComplexSearch(engines, f, q)) {
        r.queryKind = "Avancée"_cp;
        r.searchEquation = f.equation;
        r.packet = f.packet;
    } else {
        r.queryKind = "***";
        r.other = rest;
    }
    r.engineName = f.name;
    name = f.name;
    return r;
}

}  // namespace tovik
