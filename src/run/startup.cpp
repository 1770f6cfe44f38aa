#include "run/startup.h"

#include "config/pub_file.h"
#include "config/read_config.h"
#include "engines/load_moteurs.h"

namespace tovik {

bool StartProgram(Program& program, const std::optional<std::string>& usersDirOverride) {
    if (!ReadConfig(program.env, program.config)) return false;
    if (usersDirOverride) program.config.SavePathUsers = *usersDirOverride;
    LoadPubFile(program.env, program.config.PubPath, program.pub);
    LoadMoteurs(program.env, program.config.ProgramDir, program.moteurs);
    return true;
}

}  // namespace tovik
