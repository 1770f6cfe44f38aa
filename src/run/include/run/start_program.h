// Start-up shared by both front ends: the configuration, the advertisement filter and the engine
// definitions, in that order.
#pragma once

#include <optional>
#include <string>

#include "run/program.h"

namespace tovik {

// False when the program must end at once (access refused, no [PASSWORD] section).
// `usersDirOverride` replaces savePathUsers after the configuration is read (command line).
[[nodiscard]] bool startProgram(Program& program,
                                const std::optional<std::string>& usersDirOverride = {});

}  // namespace tovik
