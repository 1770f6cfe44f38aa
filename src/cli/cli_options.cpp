#include "cli/cli_options.h"

#include "cli/commands.h"
#include "text/cp1252.h"

namespace tovik {

namespace {

bool isAbsolute(const std::string& p) {
    if (!p.empty() && (p[0] == '/' || p[0] == '\\')) return true;
    return p.size() >= 2 && p[1] == ':' &&
           ((p[0] >= 'A' && p[0] <= 'Z') || (p[0] >= 'a' && p[0] <= 'z'));
}

CliParseResult usage(std::string why) {
    return {std::nullopt, std::move(why)};
}

}  // namespace

std::string absoluteCliPath(const std::string& path, const std::string& currentFolder) {
    std::string p = isAbsolute(path) ? path : currentFolder + "/" + path;
    if (p.size() > 1 && (p.back() == '/' || p.back() == '\\')) p.pop_back();
    return p;
}

CliPaths::CliPaths(const std::string& utf8CurrentFolder)
    : currentFolderKnown_(fromUtf8(utf8CurrentFolder, currentFolder_)) {}

std::string CliPaths::absolute(const std::string& path) {
    if (!currentFolderKnown_ && !isAbsolute(path)) relativeUnresolved_ = true;
    return absoluteCliPath(path, currentFolder_);
}

CliParseResult parseCommandLine(const std::vector<std::string>& utf8Args,
                                const std::string& utf8CurrentFolder) {
    std::vector<std::string> args;
    for (const auto& a : utf8Args) {
        std::string cp;
        if (!fromUtf8(a, cp))
            return usage(
                std::string("un argument contient un caractère absent de Windows-1252"_cp));
        args.push_back(std::move(cp));
    }
    // Asked for alone, the help and the version need no program folder and run no command.
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h"))
        return {CliOptions{}, {}, nullptr, CliRequest::Help};
    if (args.size() == 1 && args[0] == "--version")
        return {CliOptions{}, {}, nullptr, CliRequest::Version};
    // Only a relative path needs the current folder.
    CliPaths paths(utf8CurrentFolder);

    CliOptions o;
    std::size_t i = 0;
    for (; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--program-dir" || a == "--users-dir") {
            if (i + 1 >= args.size()) return usage(a + " needs a folder");
            std::string dir = paths.absolute(args[++i]);
            (a == "--program-dir" ? o.programDir : o.usersDir) = dir;
        } else if (a.starts_with("--")) {
            return usage("option inconnue " + a);
        } else {
            break;
        }
    }
    if (i >= args.size()) return usage("aucune commande");
    o.command = args[i++];
    for (; i < args.size(); ++i) o.args.push_back(args[i]);

    const CliCommand* command = findCliCommand(o.command);
    if (command == nullptr) return usage("commande inconnue " + o.command);
    if (std::optional<std::string> why = command->checkArgs(o, paths)) return usage(*why);
    if (paths.relativeUnresolved())
        return usage(std::string(
            "un chemin relatif demande un dossier courant que Windows-1252 sait écrire"_cp));
    return {std::move(o), {}, command};
}

}  // namespace tovik
