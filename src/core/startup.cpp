#include "core/startup.h"

#include "core/engines/load_moteurs.h"

namespace tovik {

bool StartProgram(Program& program, const std::optional<std::string>& usersDirOverride) {
    if (usersDirOverride) program.config.SavePathUsers = *usersDirOverride;
    LoadMoteurs(program.env, program.config.ProgramDir, program.moteurs);
    return true;
}

}  // namespace tovik
