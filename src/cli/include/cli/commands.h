// The commands of tovik-at-cli, each in its own file. Each returns the exit status.
#pragma once

#include <cstdio>

#include "cli/cli_options.h"
#include "cli/console_dialogs.h"
#include "run/program.h"

namespace tovik {

struct CliRun {
    Program& program;
    ConsoleDialogs& dialogs;
    const CliOptions& options;
    std::FILE* out;
};

int commandUsers(CliRun& run);
int commandSessions(CliRun& run);
int commandAnalyse(CliRun& run);
int commandUrl(CliRun& run);
int commandSetUsersDir(CliRun& run);
int commandTimeline(CliRun& run);

}  // namespace tovik
