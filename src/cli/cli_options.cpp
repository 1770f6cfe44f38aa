#include "cli/cli_options.h"

#include <algorithm>
#include <utility>

#include "cli/commands.h"
#include "text/cp1252.h"

namespace tovik {

namespace {

bool isAbsolute(const std::string& p) {
    if (!p.empty() && (p[0] == '/' || p[0] == '\\')) return true;
    return p.size() >= 2 && p[1] == ':' &&
           ((p[0] >= 'A' && p[0] <= 'Z') || (p[0] >= 'a' && p[0] <= 'z'));
}

// "C:dossier": a drive letter and a colon with no separator after them.
bool isDriveRelative(const std::string& p) {
    return p.size() >= 2 && p[1] == ':' &&
           ((p[0] >= 'A' && p[0] <= 'Z') || (p[0] >= 'a' && p[0] <= 'z')) &&
           (p.size() == 2 || (p[2] != '/' && p[2] != '\\'));
}

CliParseResult usage(std::string why) {
    return {std::nullopt, std::move(why)};
}

}  // namespace

std::string absoluteCliPath(const std::string& path, const std::string& currentFolder,
                            char separator) {
    std::string p = path;
    if (!isAbsolute(p)) {
        // Joined the host's way: on Windows a folder never mixes "\\" and "/" ("Z:\\sud/classes"
        // would be refused at the next start).
        if (separator == '\\') std::replace(p.begin(), p.end(), '/', '\\');
        p = currentFolder + separator + p;
    }
    if (p.size() > 1 && (p.back() == '/' || p.back() == '\\')) p.pop_back();
    return p;
}

CliPaths::CliPaths(CliHost host)
    : host_(std::move(host)), currentFolderKnown_(fromUtf8(host_.currentFolder, currentFolder_)) {}

std::string CliPaths::absolute(const std::string& path) {
    if (isDriveRelative(path) && host_.driveFolder) {
        std::string driveFolder;
        std::optional<std::string> utf8 = host_.driveFolder(path[0]);
        if (!utf8 || !fromUtf8(*utf8, driveFolder)) {
            relativeUnresolved_ = true;
            return path;
        }
        if (path.size() == 2) return absoluteCliPath(driveFolder, driveFolder, host_.separator);
        return absoluteCliPath(path.substr(2), driveFolder, host_.separator);
    }
    if (!currentFolderKnown_ && !isAbsolute(path)) relativeUnresolved_ = true;
    return absoluteCliPath(path, currentFolder_, host_.separator);
}

CliParseResult parseCommandLine(const std::vector<std::string>& utf8Args,
                                const std::string& utf8CurrentFolder) {
    return parseCommandLine(utf8Args, CliHost{utf8CurrentFolder, '/', {}});
}

CliParseResult parseCommandLine(const std::vector<std::string>& utf8Args, CliHost host) {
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
    CliPaths paths(std::move(host));

    CliOptions o;
    std::size_t i = 0;
    for (; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--program-dir" || a == "--users-dir") {
            if (i + 1 >= args.size()) return usage(a + " demande un dossier");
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
