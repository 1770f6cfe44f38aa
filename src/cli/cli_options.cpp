#include "cli/cli_options.h"

#include "text/cp1252.h"

namespace tovik {

const char* const kUsage =
    "usage: tovik-at-cli [--program-dir DIR] [--users-dir DIR] "
    "users | sessions USER | analyse USER [--session LINE]... [--all-sessions] [--per-session] "
    "[--out FILE] | url ADDRESS... | set-users-dir DIR | "
    "timeline USER --session LINE [--out FILE.svg]";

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

CliParseResult parseCommandLine(const std::vector<std::string>& utf8Args,
                                const std::string& utf8CurrentFolder) {
    std::vector<std::string> args;
    for (const auto& a : utf8Args) {
        std::string cp;
        if (!fromUtf8(a, cp)) return usage("an argument holds a character that Windows-1252 lacks");
        args.push_back(std::move(cp));
    }
    // Joined to the arguments, so it must be in their encoding; only a relative path needs it.
    std::string currentFolder;
    const bool currentFolderKnown = fromUtf8(utf8CurrentFolder, currentFolder);
    bool relativeUnresolved = false;
    auto absolute = [&](const std::string& path) {
        if (!currentFolderKnown && !isAbsolute(path)) relativeUnresolved = true;
        return absoluteCliPath(path, currentFolder);
    };

    CliOptions o;
    std::size_t i = 0;
    for (; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--program-dir" || a == "--users-dir") {
            if (i + 1 >= args.size()) return usage(a + " needs a folder");
            std::string dir = absolute(args[++i]);
            (a == "--program-dir" ? o.programDir : o.usersDir) = dir;
        } else if (a.starts_with("--")) {
            return usage("unknown option " + a);
        } else {
            break;
        }
    }
    if (i >= args.size()) return usage("no command");
    o.command = args[i++];
    for (; i < args.size(); ++i) o.args.push_back(args[i]);

    if (o.command == "users") {
        if (!o.args.empty()) return usage("users takes no argument");
    } else if (o.command == "sessions") {
        if (o.args.size() != 1) return usage("sessions takes one user name");
    } else if (o.command == "url") {
        if (o.args.empty()) return usage("url takes at least one address");
    } else if (o.command == "set-users-dir") {
        if (o.args.size() != 1) return usage("set-users-dir takes one folder");
        o.args[0] = absolute(o.args[0]);
    } else if (o.command == "analyse") {
        if (o.args.empty() || o.args[0].starts_with("--")) return usage("analyse needs a user");
        o.user = o.args[0];
        for (std::size_t k = 1; k < o.args.size(); ++k) {
            const std::string& a = o.args[k];
            if (a == "--session") {
                if (k + 1 >= o.args.size()) return usage("--session needs a session line");
                o.sessions.push_back(o.args[++k]);
            } else if (a == "--all-sessions") {
                o.allSessions = true;
            } else if (a == "--per-session") {
                o.perSession = true;
            } else if (a == "--out") {
                if (k + 1 >= o.args.size()) return usage("--out needs a file");
                o.out = absolute(o.args[++k]);
            } else {
                return usage("unknown analyse argument " + a);
            }
        }
        if (o.allSessions && !o.sessions.empty())
            return usage("--session and --all-sessions exclude each other");
    } else if (o.command == "timeline") {
        if (o.args.empty() || o.args[0].starts_with("--"))
            return usage("timeline demande un nom d'utilisateur");
        o.user = o.args[0];
        for (std::size_t k = 1; k < o.args.size(); ++k) {
            const std::string& a = o.args[k];
            if (a == "--session") {
                if (k + 1 >= o.args.size())
                    return usage(std::string("--session demande une ligne de séance"_cp));
                o.sessions.push_back(o.args[++k]);
            } else if (a == "--out") {
                if (k + 1 >= o.args.size()) return usage("--out demande un fichier");
                o.out = absolute(o.args[++k]);
            } else {
                return usage("argument inconnu de timeline : " + a);
            }
        }
        if (o.sessions.size() != 1)
            return usage(std::string("timeline demande une seule séance (--session LIGNE)"_cp));
    } else {
        return usage("unknown command " + o.command);
    }
    if (relativeUnresolved)
        return usage("a relative path needs a current folder representable in Windows-1252");
    return {std::move(o), {}};
}

}  // namespace tovik
