// Reading tovik.ini at start-up.
#pragma once

#include "config/config.h"
#include "platform/env.h"

namespace tovik {

// The defaults of every configuration value; config.programDir must be set.
void setConfigDefaults(Config& config);

// Reads the configuration: defaults, then the sections of tovik.ini in file order (the default file
// written first when tovik.ini cannot be opened), creating the users folder of [SAVE_PATH_USERS]
// and asking the access code of [PASSWORD]. config.programDir is set by the caller before.
// False when the program must end at once, without any message: the access code was refused, or
// the configuration holds no [PASSWORD] section (the last one decides when there are several).
[[nodiscard]] bool readConfig(Env& env, Config& config);

}  // namespace tovik
