// The engine definition lists loaded at start-up from the Moteurs folder.
// (Filled in by the engine-definition module.)
#pragma once

#include <string>

namespace tovik {

struct Moteurs {
    std::string MoteursPath;
};

}  // namespace tovik
