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

[[nodiscard]] bool isSimpleCall(const EngineDefinitions& m, QueryFound& f, const QueryParts& q);
[[nodiscard]] bool isIndirectCall(const EngineDefinitions& m, QueryFound& f, const QueryParts& q);
[[nodiscard]] bool isAdvancedCall(const EngineDefinitions& m, QueryFound& f, const QueryParts& q);
[[nodiscard]] bool isThematicCall(const EngineDefinitions& m, QueryFound& f, const QueryParts& q);
[[nodiscard]] bool isThematicSearch(const EngineDefinitions& m, QueryFound& f, const QueryParts& q);
[[nodiscard]] bool isSimpleSearch(const EngineDefinitions& m, LastSimpleSearch& last, QueryFound& f,
                                  const QueryParts& q);
[[nodiscard]] bool isAdvancedSearch(const EngineDefinitions& m, QueryFound& f, const QueryParts& q);
[[nodiscard]] bool isComplexSearch(const EngineDefinitions& m, QueryFound& f, const QueryParts& q);

}  // namespace tovik
