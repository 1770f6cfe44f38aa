#include "run/start_program.h"

#include "config/load_ad_filter.h"
#include "config/read_config.h"
#include "engines/load_engines.h"

namespace tovik {

bool startProgram(Program& program, const std::optional<std::string>& usersDirOverride) {
    if (!readConfig(program.env, program.config)) return false;
    if (usersDirOverride) program.config.savePathUsers = *usersDirOverride;
    loadAdFilter(program.env, program.config.adFilterFolder, program.adFilter);
    loadEngines(program.env, program.config.programDir, program.engines);
    return true;
}

}  // namespace tovik
