// Whether an address belongs to a search engine, after the [URL VALIDE] lines.
#pragma once

#include <string>
#include <string_view>

#include "engines/engine_definitions.h"

namespace tovik {

// The first [URL VALIDE] line of the server decides: when the rest begins with its non-blank
// Indic, the address is not an engine's (later lines are not looked at); otherwise `name` becomes
// its Nom and the answer is true. False when no line names the server.
[[nodiscard]] bool isValidUrl(const EngineDefinitions& engines, std::string& name,
                              std::string_view server, std::string_view rest);

}  // namespace tovik
