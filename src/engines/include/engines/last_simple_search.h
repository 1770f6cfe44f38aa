// The equation of the last simple query recognised and the engine (the Nom of its definition line)
// it was made on. Lives as long as the process: it is not emptied between analyses.
#pragma once

#include <string>

namespace tovik {

struct LastSimpleSearch {
    std::string equation;
    std::string engine;
};

}  // namespace tovik
