// What the event table (and tovik-at-cli url) reports for a page address: whether it is a page of
// the browser itself, and for an engine's page the engine, the kind of query, the equation or
// theme and the packet.
#pragma once

#include <string>
#include <string_view>

#include "engines/engine_definitions.h"
#include "engines/last_simple_search.h"
#include "engines/query_kind.h"
#include "engines/split_url.h"

namespace tovik {

// Pages of the browser itself, blank pages and script links: the address contains, without regard
// to case, "\WINDOWS\SYSTEM\SHDOCLC.DLL", "\system32\shdoclc.dll", "about:blank" or "javascript".
[[nodiscard]] bool isIgnoredUrl(std::string_view address);

struct EngineResult {
    bool isEngine = false;   // the server is a search engine ([URL VALIDE]); else all texts empty
    std::string engineName;  // the Nom of the [URL VALIDE] line
    QueryKind queryType = QueryKind::None;
    std::string searchEquation;  // the theme when there is one, else the search equation
    std::string packet;
};

// Splits the address, asks isValidUrl and, for an engine's address, analyseEngineQuery with an
// empty engine name. `last` carries the last simple query from one address to the next.
EngineResult analyseEngineUrl(const EngineDefinitions& engines, LastSimpleSearch& last,
                              std::string_view address);
// The same for an address already split (the event table splits each address once).
EngineResult analyseEngineUrl(const EngineDefinitions& engines, LastSimpleSearch& last,
                              const UrlParts& parts);

}  // namespace tovik
