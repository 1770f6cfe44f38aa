#include "cli/cli_options.h"

#include <gtest/gtest.h>

#include "cli/run_cli_captured.h"

#include <cstdio>

#include "cli/commands.h"
#include "cli/console_dialogs.h"
#include "cli/run_cli.h"
#include "text/cp1252.h"
#include "text/version.h"

namespace tovik {
namespace {

CliParseResult parse(std::vector<std::string> args) {
    return parseCommandLine(args, "/cwd");
}

TEST(CliOptionsTest, GlobalOptionsAndRelativePaths) {
    auto r = parse({"--program-dir", "prog/", "--users-dir", "/abs/Users", "users"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(*r.options->programDir, "/cwd/prog");
    EXPECT_EQ(*r.options->usersDir, "/abs/Users");
    EXPECT_EQ(r.options->command, "users");
    EXPECT_EQ(absoluteCliPath("D:\\x", "/cwd"), "D:\\x");
    EXPECT_EQ(absoluteCliPath("\\\\srv\\x", "/cwd"), "\\\\srv\\x");
}

// On Windows a relative path is joined with "\\" and its "/" become "\\" (a saved folder never
// mixes them: "Z:\\sud/classes" would be refused at the next start), an absolute one is taken as
// written, and "C:dossier" is relative to drive C's current folder.
TEST(CliOptionsTest, WindowsPathsJoinedAndResolvedTheHostsWay) {
    auto driveFolder = [](char drive) -> std::optional<std::string> {
        if (drive == 'C' || drive == 'c') return "C:\\élèves";
        if (drive == 'J') return "J:\\日本";
        return std::nullopt;
    };
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"classes", "Z:\\sud\\classes"},
        {"classes/", "Z:\\sud\\classes"},
        {"a/b\\c", "Z:\\sud\\a\\b\\c"},
        {"D:\\Cours\\Users\\", "D:\\Cours\\Users"},
        {"D:/Cours/Users", "D:/Cours/Users"},
        {"\\\\serveur\\partage\\Users", "\\\\serveur\\partage\\Users"},
        {"//serveur/partage", "//serveur/partage"},
        {"\\racine", "\\racine"},
        {"C:dossier", std::string("C:\\élèves\\dossier"_cp)},
        {"c:dossier/sous", std::string("C:\\élèves\\dossier\\sous"_cp)},
        {"C:", std::string("C:\\élèves"_cp)},
    };
    for (const auto& [given, expected] : cases) {
        auto r = parseCommandLine({"set-users-dir", given}, CliHost{"Z:\\sud", '\\', driveFolder});
        ASSERT_TRUE(r.options) << given << ": " << r.error;
        EXPECT_EQ(r.options->args.at(0), expected) << given;
    }
    // A drive whose current folder is unknown, or not in Windows-1252, cannot be resolved.
    for (const char* given : {"E:dossier", "J:dossier"})
        EXPECT_FALSE(
            parseCommandLine({"set-users-dir", given}, CliHost{"Z:\\sud", '\\', driveFolder})
                .options)
            << given;
    // Where paths have no drives, "C:dossier" is taken as written.
    auto r = parseCommandLine({"set-users-dir", "C:dossier"}, "/cwd");
    ASSERT_TRUE(r.options);
    EXPECT_EQ(r.options->args.at(0), "C:dossier");
}

TEST(CliOptionsTest, CurrentFolderIsJoinedInTheArgumentsEncoding) {
    auto r = parseCommandLine({"--users-dir", "Users", "set-users-dir", "classes"}, "/home/élève");
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(*r.options->usersDir, "/home/élève/Users"_cp);
    EXPECT_EQ(r.options->args.at(0), "/home/élève/classes"_cp);

    // A folder Windows-1252 cannot write is only a problem for a relative path.
    EXPECT_FALSE(parseCommandLine({"--users-dir", "Users", "users"}, "/home/日本").options);
    EXPECT_FALSE(parseCommandLine({"analyse", "u", "--out", "r.csv"}, "/home/日本").options);
    EXPECT_TRUE(parseCommandLine({"--users-dir", "/abs", "users"}, "/home/日本").options);
}

TEST(CliOptionsTest, AnalyseArguments) {
    auto r = parse({"analyse", "élève", "--session", "12/03/2002 10:15:30", "--per-session",
                    "--out", "res.csv"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->user, "élève"_cp);
    EXPECT_EQ(r.options->sessions, std::vector<std::string>{"12/03/2002 10:15:30"});
    EXPECT_TRUE(r.options->perSession);
    EXPECT_EQ(*r.options->out, "/cwd/res.csv");
}

TEST(CliOptionsTest, UsageErrors) {
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"--program-dir"},
        {"frobnicate"},
        {"users", "extra"},
        {"sessions"},
        {"url"},
        {"set-users-dir"},
        {"analyse"},
        {"analyse", "u", "--session"},
        {"analyse", "u", "--session", "x", "--all-sessions"},
        {"analyse", "u", "--bogus"},
        {"--verbose", "users"},
        {"sessions", "日本"},
    };
    for (const auto& args : bad) {
        auto r = parse(args);
        EXPECT_FALSE(r.options) << (args.empty() ? "(none)" : args[0]);
        EXPECT_FALSE(r.error.empty());
    }
}

TEST(CliOptionsTest, OnlyAWholeCommandNameNamesACommand) {
    // A name close to a command's must never run that command (nor another one).
    std::vector<std::string> names = {"frobnicate", "USERS",  "Users", "analyze", "set_users_dir",
                                      "users ",     " users", "url\t", ""};
    for (const CliCommand& command : kCliCommands) {
        const std::string name(command.name);
        for (std::size_t n = 1; n < name.size(); ++n) names.push_back(name.substr(0, n));
        names.push_back(name + "s");
        names.push_back("-" + name);
    }
    for (const std::string& name : names) {
        if (findCliCommand(name) != nullptr) continue;  // a prefix that is itself a command
        auto r = parse({name, "/x"});
        EXPECT_FALSE(r.options) << "'" << name << "'";
        EXPECT_EQ(r.error, "commande inconnue " + name);

        testing::CliOutcome o = testing::runCliCaptured({name}, "/nonexistent");
        EXPECT_EQ(o.exit, 2) << "'" << name << "'";
        EXPECT_EQ(o.out, "");
        EXPECT_EQ(o.err, cliUsage() + " (commande inconnue " + name + ")\n");
    }
}

TEST(CliOptionsTest, EveryCommandOfTheTableIsFoundAndInTheUsage) {
    for (const CliCommand& command : kCliCommands) {
        EXPECT_EQ(findCliCommand(command.name), &command);
        EXPECT_TRUE(command.usage.starts_with(command.name)) << command.name;
        EXPECT_NE(cliUsage().find(command.usage), std::string::npos) << command.name;
    }
}

// The usage and the help are French throughout, their placeholders included.
TEST(CliOptionsTest, UsageAndHelpNameTheirArgumentsInFrench) {
    for (const std::string& text : {cliUsage(), cliHelp()}) {
        for (const char* english : {"USER", "LINE", "FILE", "DIR", "ADDRESS"})
            EXPECT_EQ(text.find(english), std::string::npos) << english << " in " << text;
        for (const char* french : {"UTILISATEUR", "SÉANCE", "FICHIER", "DOSSIER", "ADRESSE"})
            EXPECT_NE(text.find(french), std::string::npos) << french << " in " << text;
    }
}

TEST(CliRunTest, UsageErrorIsOneLineAndStatusTwo) {
    testing::CliOutcome o = testing::runCliCaptured({"users", "extra"}, "/nonexistent");
    EXPECT_EQ(o.exit, 2);
    EXPECT_EQ(o.out, "");
    const std::string text = o.err;
    EXPECT_TRUE(text.starts_with("utilisation : tovik-at-cli ")) << text;
    EXPECT_EQ(text.find('\n'), text.size() - 1) << text;
}

// --help and --version answer on standard output with status 0, without a program folder; any
// other use of them is a usage error.
TEST(CliRunTest, HelpAndVersion) {
    for (const char* flag : {"--help", "-h"}) {
        testing::CliOutcome o = testing::runCliCaptured({flag}, "/nonexistent");
        EXPECT_EQ(o.exit, 0) << flag;
        EXPECT_EQ(o.err, "") << flag;
        EXPECT_TRUE(o.out.starts_with("Utilisation : tovik-at-cli ")) << o.out;
        for (const CliCommand& command : kCliCommands)
            EXPECT_NE(o.out.find("\n  " + std::string(command.usage) + "\n      "),
                      std::string::npos)
                << command.name;
        EXPECT_EQ(o.out.find('\r'), std::string::npos);
    }
    testing::CliOutcome v = testing::runCliCaptured({"--version"}, "/nonexistent");
    EXPECT_EQ(v.exit, 0);
    EXPECT_EQ(v.out, "tovik-at-cli " + std::string(kVersion) + "\n");
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help", "users"}, {"users", "--version"}, {"--versions"}}) {
        testing::CliOutcome o = testing::runCliCaptured(args, "/nonexistent");
        EXPECT_EQ(o.exit, 2) << args[0];
        EXPECT_EQ(o.out, "");
    }
}

TEST(CliRunTest, ProgramFolderWindows1252CannotWriteEndsTheRun) {
    // Nothing may be read or written before the program's folder is known.
    testing::CliOutcome o = testing::runCliCaptured({"users"}, "/nonexistent/日本");
    EXPECT_EQ(o.exit, 1);
    EXPECT_EQ(o.out, "");
    EXPECT_NE(o.err.find("--program-dir"), std::string::npos);
}

TEST(ConsoleDialogsTest, BoxFormat) {
    EXPECT_EQ(formatBox("warning", "", "Ligne 1\r\n\r\nfin"_cp),
              "[warning] Analyse des événements enregistrés avec TOVIK\n  Ligne 1\n  \n  fin\n");
    EXPECT_EQ(formatBox("warning", "HTML Help Class", "a\nb"),
              "[warning] HTML Help Class\n  a\n  b\n");
}

}  // namespace
}  // namespace tovik
