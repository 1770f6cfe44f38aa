#include "cli/run_cli.h"

#include "cli/cli_options.h"
#include "cli/commands.h"
#include "cli/console_dialogs.h"
#include "cli/console_progress.h"
#include "cli/host_folders.h"
#include "config/config_file.h"
#include "io/local_file_system.h"
#include "run/program_folder.h"
#include "run/start_program.h"
#include "text/cp1252.h"
#include "text/version.h"
#include "trace/users.h"

namespace tovik {

namespace {

// Says on `err` why the program folder cannot be used; false when it can.
bool refuseProgramFolder(const ProgramFolderChoice& choice, std::FILE* err) {
    switch (choice.error) {
        case ProgramFolderError::None:
            return false;
        case ProgramFolderError::NotRepresentable:
            std::fprintf(err,
                         "tovik-at-cli : le dossier du programme %s contient un caractère "
                         "absent de Windows-1252 ; indiquer --program-dir\n",
                         choice.nativeFolder.c_str());
            return true;
        case ProgramFolderError::NoDataHome:
            std::fprintf(err,
                         "tovik-at-cli : ni XDG_DATA_HOME ni HOME ne donnent le dossier du "
                         "programme ; indiquez --program-dir\n");
            return true;
        case ProgramFolderError::NoEngines:
            std::fprintf(err,
                         "tovik-at-cli : le dossier Moteurs est absent de %s ; extrayez le "
                         "dossier tovik-at entier du fichier zip, ou indiquez --program-dir\n",
                         choice.nativeFolder.c_str());
            return true;
    }
    return false;
}

}  // namespace

int runCli(const std::vector<std::string>& args, const std::string& exeFolder, std::FILE* out,
           std::FILE* err, std::FILE* in) {
    CliParseResult parsed = parseCommandLine(args, cliHost());
    if (!parsed.options) {
        std::fprintf(err, "%s (%s)\n", cliUsage().c_str(), toUtf8(parsed.error).c_str());
        return 2;
    }
    if (parsed.request == CliRequest::Help) {
        std::fputs(cliHelp().c_str(), out);
        return 0;
    }
    if (parsed.request == CliRequest::Version) {
        std::fprintf(out, "tovik-at-cli %s\n", std::string(kVersion).c_str());
        return 0;
    }
    const CliOptions& options = *parsed.options;

    ConsoleDialogs dialogs(err, in);
    LocalFileSystem fs;
    SystemClock clock;
    ConsoleProgress progress(err);
    Program program(Env{dialogs, fs, clock, progress});

    // Without a folder of its own the program would read and write tovik.ini and Users at the
    // root of the file system.
    const ProgramFolderChoice choice = hostProgramFolder(fs, exeFolder, options.programDir);
    if (refuseProgramFolder(choice, err)) return 1;
    program.config.programDir = choice.folder.programDir;
    program.helpFolder = choice.folder.helpFolder;
    prepareProgramFolder(program.env, choice.folder);

    if (!startProgram(program, options.usersDir)) {
        // A refused access code was asked on the terminal; a missing section ends silently.
        if (!program.config.hasPasswordSection)
            std::fprintf(err, "tovik-at-cli : %s n'a pas de section [PASSWORD] ; arrêt.\n",
                         fs.nativePath(configFilePath(program.config)).c_str());
        return 1;
    }

    // A user typed in another case than Users.txt's is the listed user, whatever the host's file
    // names do with case.
    CliOptions chosen = options;
    if (!chosen.user.empty())
        chosen.user = userNameAsListed(program.env, program.config.savePathUsers, chosen.user);
    CliRun run{program, dialogs, chosen, out};
    return parsed.command->run(run);
}

}  // namespace tovik
