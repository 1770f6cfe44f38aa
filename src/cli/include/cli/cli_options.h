// The command line of tovik-at-cli:
//   tovik-at-cli [--program-dir DIR] [--users-dir DIR] COMMAND [ARGS]
// Arguments arrive in UTF-8 and are turned into Windows-1252; a relative path is made absolute
// against the current folder before anything else.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tovik {

struct CliOptions {
    std::optional<std::string> programDir;
    std::optional<std::string> usersDir;
    std::string command;
    std::vector<std::string> args;  // the command's own arguments (Windows-1252)

    // sessions, analyse, timeline (one session)
    std::string user;
    std::vector<std::string> sessions;
    bool allSessions = false;
    bool perSession = false;
    std::optional<std::string> out;

    // analyse-all
    unsigned jobs = 0;  // 0: as many as the processors
    std::optional<std::string> overview;
    // import-history (the user's name goes to `user`)
    std::string browser;
    std::string profile;
    std::optional<std::string> since, until;
    long long gapMinutes = 30;
    std::optional<std::string> excludeFile;
    bool replace = false;

    // export: the users named (none: every user of Users.txt)
    std::vector<std::string> users;
};

struct CliCommand;

// What the command line asks besides a command.
enum class CliRequest { Command, Help, Version };

struct CliParseResult {
    std::optional<CliOptions> options;
    std::string error;                    // a usage error when options is empty
    const CliCommand* command = nullptr;  // the entry of options->command in the command table
    CliRequest request = CliRequest::Command;
};

// How the host joins and resolves the paths of the command line.
struct CliHost {
    std::string currentFolder;  // the current folder, in UTF-8 like the arguments
    char separator = '/';       // what joins a relative path to it: "\\" on Windows
    // The current folder of a drive (UTF-8), for "C:dossier"; unset where paths have no drives,
    // and there "C:dossier" is taken as written, like any path with a drive letter.
    std::function<std::optional<std::string>(char drive)> driveFolder;
};

// Makes the paths of the command line absolute against the current folder. The current folder is
// joined to the arguments, so it must be in their encoding: when it is not, a relative path cannot
// be made absolute and is remembered, for a usage error.
class CliPaths {
public:
    explicit CliPaths(CliHost host);
    std::string absolute(const std::string& path);
    bool relativeUnresolved() const { return relativeUnresolved_; }

private:
    CliHost host_;
    std::string currentFolder_;
    bool currentFolderKnown_;
    bool relativeUnresolved_ = false;
};

CliParseResult parseCommandLine(const std::vector<std::string>& utf8Args, CliHost host);
// `utf8CurrentFolder` is the host's current folder, in UTF-8 like the arguments; paths are joined
// with "/".
CliParseResult parseCommandLine(const std::vector<std::string>& utf8Args,
                                const std::string& utf8CurrentFolder);

// A path given on the command line, made absolute against `currentFolder` unless it begins with
// "/" or "\" or a drive letter and a colon; one trailing separator dropped. With "\" as the
// separator (Windows), every "/" of a relative path becomes "\" as it is joined, so that no
// saved folder mixes the two; an absolute path is taken as written.
std::string absoluteCliPath(const std::string& path, const std::string& currentFolder,
                            char separator = '/');

}  // namespace tovik
