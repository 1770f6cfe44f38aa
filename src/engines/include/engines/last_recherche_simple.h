// The equation of the last simple query recognised and the engine (the Nom of its definition line)
// it was made on. Lives as long as the process: it is not emptied between analyses.
#pragma once

#include <string>

namespace tovik {

struct DerniereRechercheSimple {
    std::string Equation;
    std::string Moteur;
};

}  // namespace tovik
