#include "cli/commands.h"

namespace tovik {

const CliCommand* findCliCommand(std::string_view name) {
    for (const CliCommand& command : kCliCommands)
        if (command.name == name) return &command;
    return nullptr;
}

std::string cliUsage() {
    std::string usage = "usage: tovik-at-cli [--program-dir DIR] [--users-dir DIR] ";
    for (const CliCommand& command : kCliCommands) {
        if (&command != kCliCommands.data()) usage += " | ";
        usage += command.usage;
    }
    return usage;
}

}  // namespace tovik
