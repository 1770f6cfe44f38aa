// tovik-at-cli users: the names of Users.txt, in file order, one a line.
#include <cstdio>

#include "cli/commands.h"
#include "text/cp1252.h"
#include "text/text.h"
#include "trace/users.h"

namespace tovik {

std::optional<std::string> checkUsersArgs(CliOptions& options, CliPaths& /*paths*/) {
    if (!options.args.empty()) return "users ne prend pas d'argument";
    return std::nullopt;
}

int commandUsers(CliRun& run) {
    Users users;
    UsersReadOutcome outcome = users.readUsers(run.program.env, run.program.config.savePathUsers);
    forEachCrLfLine(users.namesList(), [&](std::string_view name) {
        std::fprintf(run.out, "%s\n", toUtf8(name).c_str());
    });
    return outcome == UsersReadOutcome::FailedWithMessage ? 1 : 0;
}

}  // namespace tovik
