#include <gtest/gtest.h>

#include "cli/run_cli_captured.h"

#include <cstdio>
#include <string>
#include <vector>

#include "cli/run_cli.h"
#include "support/fixtures.h"
#include "text/cp1252.h"

namespace tovik {
namespace {

using testing::crlf;

class UsersSessionsCommands : public ::testing::Test {
protected:
    void SetUp() override {
        dir.write("prog/pub.txt", crlf({"[TYPE 1]"}));
        dir.makeFolder("prog/Users");
    }
    testing::CliOutcome run(std::vector<std::string> command) { return runIn(users(), command); }
    testing::CliOutcome runIn(const std::string& usersDir, std::vector<std::string> command) {
        std::vector<std::string> args{"--program-dir", dir.path() + "/prog", "--users-dir",
                                      usersDir};
        args.insert(args.end(), command.begin(), command.end());
        return testing::runCliCaptured(args, dir.path() + "/prog");
    }
    std::string users() const { return dir.path() + "/prog/Users"; }
    testing::TempDir dir;
};

TEST_F(UsersSessionsCommands, UsersPrintsTheNamesInFileOrderAsUtf8) {
    dir.write("prog/Users/Users.txt", crlf({"durand", std::string("Hélène"_cp), "\"a,b\""}));
    testing::CliOutcome o = run({"users"});
    EXPECT_EQ(o.exit, 0);
    EXPECT_EQ(o.out, "durand\nHélène\na,b\n");
}

TEST_F(UsersSessionsCommands, UsersExitStatus) {
    // No Users.txt: no message, nothing listed.
    testing::CliOutcome missing = run({"users"});
    EXPECT_EQ(missing.exit, 0);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err.find("Lecture du fichier des utilisateurs"), std::string::npos);

    // An unreachable users folder is reported: exit 1.
    testing::CliOutcome unreachable = runIn(dir.path() + "/absent/Users", {"users"});
    EXPECT_EQ(unreachable.exit, 1);
    EXPECT_NE(unreachable.err.find("[warning] Lecture du fichier des utilisateurs\n"),
              std::string::npos);
}

TEST_F(UsersSessionsCommands, SessionsPrintsTheOpeningsInTraceOrder) {
    dir.write("prog/Users/dupont/dupont.csv",
              crlf({"version 4.3", "dupont", R"("12/03/2002","23:50:00",1,"OSess",0,"")",
                    R"("12/03/2002","23:55:00",2,"FSess",0,"")",
                    R"("13/03/2002","08:00:00",1,"OSess",0,"")"}));
    testing::CliOutcome o = run({"sessions", "dupont"});
    EXPECT_EQ(o.exit, 0);
    EXPECT_EQ(o.out, "12/03/2002 23:50:00\n13/03/2002 08:00:00\n");
}

TEST_F(UsersSessionsCommands, SessionsThatCannotBeReadExitWithOne) {
    // What the name ".." would reach outside the users folder: Users\..\...csv
    dir.write("prog/...csv", crlf({"version 4.3", "..", R"("d","h",1,"OSess",0,"")"}));
    for (const char* user : {"absent", "..", "../Users"}) {
        testing::CliOutcome o = run({"sessions", user});
        EXPECT_EQ(o.exit, 1) << user;
        EXPECT_EQ(o.out, "") << user;
        EXPECT_NE(o.err.find("[warning] Problème rencontré\n"), std::string::npos) << user;
    }
}

}  // namespace
}  // namespace tovik
