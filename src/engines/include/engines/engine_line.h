// One line of an engine definition file: TAB-separated fields, the first one the tag of the list.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engines/engine_definitions.h"

namespace tovik {

using EngineLineFields = std::array<std::string, 9>;

// The nine fields of a line (missing trailing ones empty, nothing trimmed). A line with a tenth
// field gives nine empty fields, so that it adds nothing.
EngineLineFields splitEngineLine(std::string_view line);

// Appends the record of the line to the list its tag (field 1, compared exactly) selects; a line
// with any other first field adds nothing.
void addEngineLine(const EngineLineFields& fields, EngineDefinitions& engines);

}  // namespace tovik
