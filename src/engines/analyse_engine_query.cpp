/*
 * Classifies a search-engine request by trying the recognisers in a fixed order and keeping the
 * first that accepts. The order therefore decides the kind when several would match: calls before
 * searches, thematic search before simple search, and advanced before complex. The recognisers
 * fill the shared QueryFound, and only the fields that suit the chosen kind are copied to the
 * result. An unrecognised request keeps its rest in other.
 */
#include "engines/analyse_engine_query.h"

#include "engines/request_tests.h"

namespace tovik {

QueryAnalysis analyseEngineQuery(const EngineDefinitions& engines, LastSimpleSearch& last,
                                 std::string& name, std::string_view server,
                                 std::string_view rest) {
    QueryFound f;
    // f.name starts as the caller's name. Whatever it holds after the tests is returned both in
    // engineName and through name.
    f.name = name;
    const QueryParts q{server, rest};
    QueryAnalysis r;

    if (isSimpleCall(engines, f, q)) {
        r.queryKind = QueryKind::Call;
    } else if (isIndirectCall(engines, f, q)) {
        r.queryKind = QueryKind::IndirectCall;
        r.theme = f.theme;
    } else if (isAdvancedCall(engines, f, q)) {
        r.queryKind = QueryKind::AdvancedCall;
    } else if (isThematicCall(engines, f, q)) {
        r.queryKind = QueryKind::Thematic;
        r.theme = f.theme;
    } else if (isThematicSearch(engines, f, q)) {
        r.queryKind = QueryKind::Thematic;
        r.theme = f.theme;
        r.searchEquation = f.equation;
        r.packet = f.packet;
    } else if (isSimpleSearch(engines, last, f, q)) {
        r.queryKind = QueryKind::Simple;
        r.searchEquation = f.equation;
        r.packet = f.packet;
    } else if (isAdvancedSearch(engines, f, q) || isComplexSearch(engines, f, q)) {
        r.queryKind = QueryKind::Advanced;
        r.searchEquation = f.equation;
        r.packet = f.packet;
    } else {
        r.queryKind = QueryKind::Unanalysed;
        r.other = rest;
    }
    r.engineName = f.name;
    name = f.name;
    return r;
}

}  // namespace tovik
