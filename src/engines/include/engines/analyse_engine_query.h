// The kind of request an address of a known engine makes: home page, advanced form, directory
// page, simple, advanced or thematic query, or "***" for any other page.
#pragma once

#include <string>
#include <string_view>

#include "engines/engine_definitions.h"
#include "engines/last_simple_search.h"
#include "trace/history_record.h"

namespace tovik {

// Fills engineName, queryKind, theme, searchEquation, packet and other of a new record. `name` is
// the engine name given on entry; the tests set it to the Nom of the line that passes (and the
// complex advanced test may change it even when it does not pass). `last` is read and updated by
// the simple-query test.
EngineQuery analyseEngineQuery(const EngineDefinitions& engines, LastSimpleSearch& last,
                               std::string& name, std::string_view server, std::string_view rest);

}  // namespace tovik
