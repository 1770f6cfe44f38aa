#include "cli/commands.h"

namespace tovik {

const CliCommand* findCliCommand(std::string_view name) {
    for (const CliCommand& command : kCliCommands)
        if (command.name == name) return &command;
    return nullptr;
}

std::string cliUsage() {
    std::string usage = "utilisation : tovik-at-cli [--program-dir DIR] [--users-dir DIR] ";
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
