// Engine definitions for a test, written as in a file with "|" standing for the TAB.
#pragma once

#include <string>
#include <vector>

#include "engines/engine_line.h"

namespace tovik::testing {

inline EngineDefinitions definitions(const std::vector<std::string>& lines) {
    EngineDefinitions m;
    for (std::string line : lines) {
        for (char& c : line)
            if (c == '|') c = '\t';
        addEngineLine(splitEngineLine(line), m);
    }
    return m;
}

}  // namespace tovik::testing
