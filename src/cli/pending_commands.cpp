// Commands whose subsystems are still being built answer with a clear message.
#include <cstdio>

#include "cli/commands.h"

namespace tovik {

namespace {
int pending(CliRun& run) {
    std::fprintf(stderr, "tovik-at-cli: command '%s' is not available in this build\n",
                 run.options.command.c_str());
    return 2;
}
}  // namespace

int commandSetUsersDir(CliRun& run) { return pending(run); }

}  // namespace tovik
