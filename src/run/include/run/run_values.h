// What a run leaves for the runs after it: the user it was made for (the panel's current user)
// and the last simple query recognised, which is not emptied between analyses.
#pragma once

#include "engines/last_simple_search.h"
#include "trace/user.h"

namespace tovik {

struct RunValues {
    User currentUser;
    LastSimpleSearch lastSimpleSearch;
};

}  // namespace tovik
