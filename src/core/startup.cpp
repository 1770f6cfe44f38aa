#include "core/startup.h"

namespace tovik {

bool StartProgram(Program& program, const std::optional<std::string>& usersDirOverride) {
    if (usersDirOverride) program.config.SavePathUsers = *usersDirOverride;
    return true;
}

}  // namespace tovik
