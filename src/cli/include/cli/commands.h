// The commands of tovik-at-cli, each in its own file, and the one table that names them. Each
// command checks its own arguments and returns the exit status.
#pragma once

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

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

// Each checks and completes `options.args` (relative paths made absolute through `paths`) and
// returns why they are wrong, if they are.
std::optional<std::string> checkUsersArgs(CliOptions& options, CliPaths& paths);
std::optional<std::string> checkSessionsArgs(CliOptions& options, CliPaths& paths);
std::optional<std::string> checkAnalyseArgs(CliOptions& options, CliPaths& paths);
std::optional<std::string> checkUrlArgs(CliOptions& options, CliPaths& paths);
std::optional<std::string> checkSetUsersDirArgs(CliOptions& options, CliPaths& paths);

int commandUsers(CliRun& run);
int commandSessions(CliRun& run);
int commandAnalyse(CliRun& run);
int commandUrl(CliRun& run);
int commandSetUsersDir(CliRun& run);

struct CliCommand {
    std::string_view name;
    std::string_view usage;  // its part of the usage line
    std::optional<std::string> (*checkArgs)(CliOptions& options, CliPaths& paths);
    int (*run)(CliRun& run);
};

// In the order of the usage line.
inline constexpr std::array<CliCommand, 5> kCliCommands{{
    {"users", "users", checkUsersArgs, commandUsers},
    {"sessions", "sessions USER", checkSessionsArgs, commandSessions},
    {"analyse", "analyse USER [--session LINE]... [--all-sessions] [--per-session] [--out FILE]",
     checkAnalyseArgs, commandAnalyse},
    {"url", "url ADDRESS...", checkUrlArgs, commandUrl},
    {"set-users-dir", "set-users-dir DIR", checkSetUsersDirArgs, commandSetUsersDir},
}};

// The command named exactly `name`, or null.
const CliCommand* findCliCommand(std::string_view name);

// The one-line usage: the global options, then each command's usage.
std::string cliUsage();

}  // namespace tovik
