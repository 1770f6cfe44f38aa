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
// The arguments of a command about one user: UTILISATEUR, then --session SÉANCE (any number)
// and --out FICHIER; `flag` takes any other argument and answers whether it is one of the command's
// own.
std::optional<std::string> checkUserArgs(CliOptions& options, CliPaths& paths,
                                         std::string_view command,
                                         bool (*flag)(CliOptions& options, const std::string& arg));
std::optional<std::string> checkSessionsArgs(CliOptions& options, CliPaths& paths);
std::optional<std::string> checkAnalyseArgs(CliOptions& options, CliPaths& paths);
std::optional<std::string> checkUrlArgs(CliOptions& options, CliPaths& paths);
std::optional<std::string> checkSetUsersDirArgs(CliOptions& options, CliPaths& paths);
std::optional<std::string> checkTimelineArgs(CliOptions& options, CliPaths& paths);
std::optional<std::string> checkAnalyseAllArgs(CliOptions& options, CliPaths& paths);
std::optional<std::string> checkExportArgs(CliOptions& options, CliPaths& paths);
std::optional<std::string> checkImportHistoryArgs(CliOptions& options, CliPaths& paths);

int commandUsers(CliRun& run);
int commandSessions(CliRun& run);
int commandAnalyse(CliRun& run);
int commandUrl(CliRun& run);
int commandSetUsersDir(CliRun& run);
int commandTimeline(CliRun& run);
int commandAnalyseAll(CliRun& run);
int commandExport(CliRun& run);
int commandImportHistory(CliRun& run);

struct CliCommand {
    std::string_view name;
    std::string_view usage;  // its part of the usage line (UTF-8, French placeholders)
    std::string_view help;   // what it does, for --help (UTF-8)
    std::optional<std::string> (*checkArgs)(CliOptions& options, CliPaths& paths);
    int (*run)(CliRun& run);
};

// In the order of the usage line.
inline constexpr std::array<CliCommand, 9> kCliCommands{{
    {"users", "users", "les noms de Users.txt, dans l'ordre du fichier, un par ligne",
     checkUsersArgs, commandUsers},
    {"sessions", "sessions UTILISATEUR",
     "les séances de l'utilisateur, dans l'ordre de sa trace, une par ligne", checkSessionsArgs,
     commandSessions},
    {"analyse",
     "analyse UTILISATEUR [--session SÉANCE]... [--all-sessions] [--per-session] "
     "[--out FICHIER]",
     "analyse les séances choisies (--all-sessions : toutes) et écrit la table des évènements "
     "et la synthèse générale (--per-session : aussi une synthèse par séance)",
     checkAnalyseArgs, commandAnalyse},
    {"url", "url ADRESSE...",
     "montre comment chaque adresse est découpée et reconnue par les définitions des moteurs",
     checkUrlArgs, commandUrl},
    {"set-users-dir", "set-users-dir DOSSIER",
     "vérifie qu'on peut écrire dans le dossier, puis l'enregistre dans tovik.ini comme dossier "
     "des utilisateurs",
     checkSetUsersDirArgs, commandSetUsersDir},
    {"analyse-all", "analyse-all [--jobs N] [--overview FICHIER]",
     "analyse toutes les séances de chaque utilisateur de Users.txt (une synthèse par séance "
     "aussi), puis écrit la synthèse de la classe (par défaut synthese_classe.csv dans le dossier "
     "des utilisateurs) ; --jobs : le nombre d'utilisateurs analysés à la fois",
     checkAnalyseAllArgs, commandAnalyseAll},
    {"timeline", "timeline UTILISATEUR --session SÉANCE [--out FICHIER.svg]",
     "dessine la chronologie d'une séance dans une image SVG (par défaut dans le dossier at de "
     "l'utilisateur)",
     checkTimelineArgs, commandTimeline},
    {"export", "export [UTILISATEUR...|--all] --out DOSSIER",
     "écrit dans DOSSIER, pour les statistiques, les séances, pages vues, requêtes, clics et "
     "mesures des utilisateurs nommés (--all ou aucun nom : tous ceux de Users.txt), en CSV "
     "UTF-8 avec datapackage.json",
     checkExportArgs, commandExport},
    {"import-history",
     "import-history --browser chromium|firefox --profile PROFIL --user UTILISATEUR [--since DATE] "
     "[--until DATE] [--gap MINUTES] [--exclude FICHIER] [--replace]",
     "écrit l'historique d'un navigateur (Chromium, Chrome, Edge… ou Firefox ; le dossier du "
     "profil ou sa base History / places.sqlite, lue dans une copie) comme un utilisateur du "
     "dossier des utilisateurs ; DATE : AAAA-MM-JJ ou JJ/MM/AAAA ; --gap : la pause, en "
     "minutes, qui sépare deux séances (30) ; --exclude : un fichier des domaines à laisser de "
     "côté ; --replace : remplace un utilisateur qui existe déjà",
     checkImportHistoryArgs, commandImportHistory},
}};

// The command named exactly `name`, or null.
const CliCommand* findCliCommand(std::string_view name);

// The one-line usage: the global options, then each command's usage.
std::string cliUsage();

// What --help prints (UTF-8, lines ended by "\n"): the syntax, the options, one line per command
// with what it does.
std::string cliHelp();

}  // namespace tovik
