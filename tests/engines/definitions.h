// Engine definitions for a test, written as in a file with "|" standing for the TAB.
#pragma once

#include <string>
#include <vector>

#include "engines/moteur_line.h"

namespace tovik::testing {

inline Moteurs definitions(const std::vector<std::string>& lines) {
    Moteurs m;
    for (std::string line : lines) {
        for (char& c : line)
            if (c == '|') c = '\t';
        AddMoteurLine(SplitMoteurLine(line), m);
    }
    return m;
}

}  // namespace tovik::testing
