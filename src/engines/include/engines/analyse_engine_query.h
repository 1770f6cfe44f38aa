// The kind of request an address of a known engine makes: home page, advanced form, directory
// page, simple, advanced or thematic query, or "***" for any other page.
#pragma once

#include <string>
#include <string_view>

#include "engines/engine_definitions.h"
#include "engines/last_simple_search.h"
#include "engines/query_kind.h"

namespace tovik {

// What the analysis of an engine's address finds.
struct QueryAnalysis {
    std::string engineName;
    QueryKind queryKind = QueryKind::None;
    std::string theme, searchEquation, packet;
    std::string other;  // the rest of the address, for an unanalysed page
};

// Fills engineName, queryKind, theme, searchEquation, packet and other. `name` is
// the engine name given on entry; the tests set it to the Nom of the line that passes (and the
// complex advanced test may change it even when it does not pass). `last` is read and updated by
// the simple-query test.
QueryAnalysis analyseEngineQuery(const EngineDefinitions& engines, LastSimpleSearch& last,
                                 std::string& name, std::string_view server, std::string_view rest);

}  // namespace tovik
