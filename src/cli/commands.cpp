#include "cli/commands.h"

#include "text/cp1252.h"

namespace tovik {

const CliCommand* findCliCommand(std::string_view name) {
    for (const CliCommand& command : kCliCommands)
        if (command.name == name) return &command;
    return nullptr;
}

std::optional<std::string> checkUserArgs(CliOptions& o, CliPaths& paths, std::string_view command,
                                         bool (*flag)(CliOptions& options,
                                                      const std::string& arg)) {
    if (o.args.empty() || o.args[0].starts_with("--"))
        return std::string(command) + " demande un nom d'utilisateur";
    o.user = o.args[0];
    for (std::size_t k = 1; k < o.args.size(); ++k) {
        const std::string& a = o.args[k];
        if (a == "--session") {
            if (k + 1 >= o.args.size())
                return std::string("--session demande une ligne de séance"_cp);
            o.sessions.push_back(o.args[++k]);
        } else if (a == "--out") {
            if (k + 1 >= o.args.size()) return "--out demande un fichier";
            o.out = paths.absolute(o.args[++k]);
        } else if (!flag(o, a)) {
            return "argument inconnu de " + std::string(command) + " : " + a;
        }
    }
    return std::nullopt;
}

std::string cliUsage() {
    std::string usage = "utilisation : tovik-at-cli [--program-dir DOSSIER] [--users-dir DOSSIER] ";
    for (const CliCommand& command : kCliCommands) {
        if (&command != kCliCommands.data()) usage += " | ";
        usage += command.usage;
    }
    return usage;
}

std::string cliHelp() {
    std::string help =
        "Utilisation : tovik-at-cli [--program-dir DOSSIER] [--users-dir DOSSIER] COMMANDE "
        "[ARGUMENTS]\n"
        "       tovik-at-cli --help | -h | --version\n"
        "\n"
        "Analyse les traces enregistrées avec TOVIK, comme le programme fenêtré.\n"
        "\n"
        "Options :\n"
        "  --program-dir DOSSIER  le dossier du programme (tovik.ini, pub.txt, Moteurs)\n"
        "  --users-dir DOSSIER    le dossier des utilisateurs pour cet appel (rien n'est "
        "enregistré)\n"
        "  --help, -h             cette aide\n"
        "  --version              la version\n"
        "\n"
        "Commandes :\n";
    for (const CliCommand& command : kCliCommands) {
        help += "  ";
        help += command.usage;
        help += "\n      ";
        help += command.help;
        help += "\n";
    }
    help +=
        "\n"
        "Statut de sortie : 0 fait, 1 la commande n'a pas pu faire son travail (un message dit "
        "pourquoi), 2 erreur d'utilisation.\n";
    return help;
}

}  // namespace tovik
