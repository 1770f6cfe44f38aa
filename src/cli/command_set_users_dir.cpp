// set-users-dir DIR: the folder change with save, DIR standing for the folder chooser's answer.
#include "cli/commands.h"
#include "config/change_users_folder.h"

namespace tovik {

std::optional<std::string> checkSetUsersDirArgs(CliOptions& options, CliPaths& paths) {
    if (options.args.size() != 1) return "set-users-dir demande un seul dossier";
    options.args[0] = paths.absolute(options.args[0]);
    return std::nullopt;
}

int commandSetUsersDir(CliRun& run) {
    run.dialogs.folderAnswer = run.options.args.at(0);
    FolderChangeResult result = changeUsersFolder(run.program.env, run.program.config, true);
    return result.outcome == FolderChange::Refused ? 1 : 0;
}

}  // namespace tovik
