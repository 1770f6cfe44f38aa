// set-users-dir DIR: the folder change with save, DIR standing for the folder chooser's answer.
#include "cli/commands.h"
#include "config/change_users_folder.h"

namespace tovik {

int commandSetUsersDir(CliRun& run) {
    run.dialogs.folderAnswer = run.options.args.at(0);
    FolderChangeResult result = changeUsersFolder(run.program.env, run.program.config, true);
    return result.outcome == FolderChange::Refused ? 1 : 0;
}

}  // namespace tovik
