// set-users-dir DOSSIER: the folder change with save, DOSSIER standing for the folder chooser's
// answer. The folder now in force is printed on standard output.
#include <cstdio>

#include "cli/commands.h"
#include "config/change_users_folder.h"
#include "text/cp1252.h"
#include "text/paths.h"

namespace tovik {

std::optional<std::string> checkSetUsersDirArgs(CliOptions& options, CliPaths& paths) {
    if (options.args.size() != 1) return "set-users-dir demande un seul dossier";
    options.args[0] = paths.absolute(options.args[0]);
    return std::nullopt;
}

int commandSetUsersDir(CliRun& run) {
    run.dialogs.folderAnswer = run.options.args.at(0);
    FolderChangeResult result = changeUsersFolder(run.program.env, run.program.config, true);
    if (result.outcome == FolderChange::Refused) return 1;
    if (result.outcome != FolderChange::Cancelled)
        std::fprintf(run.out, "%s\n", toUtf8(shownPaths(result.folder)).c_str());
    return 0;
}

}  // namespace tovik
