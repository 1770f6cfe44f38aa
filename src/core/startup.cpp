/*
 * Applies an optional users-folder override to the configuration and loads the advertising filter
 * from the configuration's PubPath. Returns true in every case.
 */
#include "core/startup.h"

#include "core/config/pub_file.h"

namespace tovik {

bool StartProgram(Program& program, const std::optional<std::string>& usersDirOverride) {
    if (usersDirOverride) program.config.SavePathUsers = *usersDirOverride;
    LoadPubFile(program.env, program.config.PubPath, program.pub);
    return true;
}

}  // namespace tovik
