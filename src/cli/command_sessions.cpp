// tovik-at-cli sessions USER: the session lines of the user's trace, in trace order, one a line.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "text/cp1252.h"
#include "trace/read_sessions.h"
#include "trace/user.h"

namespace tovik {

std::optional<std::string> checkSessionsArgs(CliOptions& options, CliPaths& /*paths*/) {
    if (options.args.size() != 1) return "sessions demande un seul nom d'utilisateur";
    options.user = options.args[0];
    return std::nullopt;
}

int commandSessions(CliRun& run) {
    User user = makeUser(run.program.config.savePathUsers, run.options.user);
    std::vector<std::string> lines;
    bool read = readSessions(run.program.env, user, lines);
    for (const auto& line : lines) std::fprintf(run.out, "%s\n", toUtf8(line).c_str());
    return read ? 0 : 1;
}

}  // namespace tovik
