// The eight request tests, tried in this order by analyseEngineQuery. Each goes through its list
// in load order; the first line that passes decides and sets `name` to its Nom.
#pragma once

#include <string>
#include <string_view>

#include "engines/engine_definitions.h"
#include "engines/last_simple_search.h"

namespace tovik {

// What a test is given and what it may set.
struct QueryParts {
    std::string_view server;
    std::string_view rest;
};

struct QueryFound {
    std::string name;
    std::string theme;
    std::string equation;
    std::string packet;
};

bool isSimpleCall(const EngineDefinitions& m, QueryFound& f, const QueryParts& q);
bool isIndirectCall(const EngineDefinitions& m, QueryFound& f, const QueryParts& q);
bool isAdvancedCall(const EngineDefinitions& m, QueryFound& f, const QueryParts& q);
bool isThematicCall(const EngineDefinitions& m, QueryFound& f, const QueryParts& q);
bool isThematicSearch(const EngineDefinitions& m, QueryFound& f, const QueryParts& q);
bool isSimpleSearch(const EngineDefinitions& m, LastSimpleSearch& last, QueryFound& f,
                    const QueryParts& q);
bool isAdvancedSearch(const EngineDefinitions& m, QueryFound& f, const QueryParts& q);
bool isComplexSearch(const EngineDefinitions& m, QueryFound& f, const QueryParts& q);

}  // namespace tovik
