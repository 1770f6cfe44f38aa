// The eight request tests, tried in this order by analyseEngineQuery. Each goes through its list
// in load order; the first line that passes decides and sets `name` to its Nom.
#pragma once

#include <string>
#include <string_view>

#include "engines/engine_definitions.h"
#include "engines/last_simple_search.h"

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

bool isSimpleCall(const EngineDefinitions& m, RequestFound& f, const RequestQuery& q);
bool isIndirectCall(const EngineDefinitions& m, RequestFound& f, const RequestQuery& q);
bool isAdvancedCall(const EngineDefinitions& m, RequestFound& f, const RequestQuery& q);
bool isThematicCall(const EngineDefinitions& m, RequestFound& f, const RequestQuery& q);
bool isThematicSearch(const EngineDefinitions& m, RequestFound& f, const RequestQuery& q);
bool isSimpleSearch(const EngineDefinitions& m, LastSimpleSearch& last, RequestFound& f,
                    const RequestQuery& q);
bool isAdvancedSearch(const EngineDefinitions& m, RequestFound& f, const RequestQuery& q);
bool isComplexSearch(const EngineDefinitions& m, RequestFound& f, const RequestQuery& q);

}  // namespace tovik
