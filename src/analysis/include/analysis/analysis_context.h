// What the steps of the global analysis use from the program: the outside world, the progress
// driver, the filters and engine definitions read at start-up, and the users folder.
#pragma once

#include <string>

#include "config/pub_filter.h"
#include "engines/last_recherche_simple.h"
#include "engines/moteurs.h"
#include "platform/env.h"
#include "platform/wait_bar.h"

namespace tovik {

struct AnalysisContext {
    Env& env;
    WaitBar& waitBar;
    const PubFilter& pub;
    const Moteurs& moteurs;
    DerniereRechercheSimple& lastSimpleSearch;  // carried from one address to the next
    const std::string& usersFolder;
};

}  // namespace tovik
