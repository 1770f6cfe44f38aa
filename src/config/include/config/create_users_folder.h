// Creation of the users folder at start-up.
#pragma once

#include <string_view>

#include "config/config.h"
#include "platform/env.h"

namespace tovik {

// Creates `folder` level by level (its first level, the drive, the server or the host's root, is
// taken as it is) and says so when the folder itself was created. When a level cannot be created,
// beeps, says so and falls back on the default users folder <program's folder>\Users, which is
// created when missing; config.savePathUsers then becomes that folder.
void createUsersFolder(Env& env, Config& config, std::string_view folder);

}  // namespace tovik
