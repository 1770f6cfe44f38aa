#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/run_cli_captured.h"
#include "support/fixtures.h"
#include "text/cp1252.h"

namespace tovik {
namespace {

using testing::crlf;

std::string line(const std::string& time, int code, const std::string& name,
                 const std::string& content) {
    return "\"12/03/2002\",\"" + time + "\"," + std::to_string(code) + ",\"" + name + "\",1," +
           content;
}

class TimelineCommand : public ::testing::Test {
protected:
    void SetUp() override {
        previous = std::filesystem::current_path();
        dir.write("prog/tovik.ini", crlf({"[PASSWORD]", "' CODE="}));
        dir.write("prog/pub.txt", crlf({"[TYPE 1]"}));
        dir.write("prog/Users/Users.txt", crlf({"dupont"}));
        dir.write("prog/Users/dupont/dupont.csv",
                  crlf({"version 4.3", "dupont", line("10:00:00", 1, "OSess", "\"ouverture\""),
                        line("10:00:02", 3, "DNavig", "\"\""),
                        line("10:00:05", 10, "DNav",
                             "\"origine : lien\",\"vers cadre : - \",\"http://s.fr/a.htm\""),
                        line("10:00:09", 13, "FNav", "\"http://s.fr/a.htm\""),
                        line("10:01:00", 4, "FNavig", "\"\""), line("10:01:05", 2, "FSess", "\"\""),
                        line("11:00:00", 1, "OSess", "\"ouverture\"")}));
        dir.write("prog/Users/dupont/dupont_Histo.csv", crlf({"version 4.3", "dupont"}));
    }
    // No command changes the process's current folder.
    void TearDown() override {
        EXPECT_EQ(std::filesystem::current_path(), previous);
        std::filesystem::current_path(previous);
    }
    testing::CliOutcome run(std::vector<std::string> command) {
        std::vector<std::string> args{"--program-dir", dir.path() + "/prog", "--users-dir",
                                      dir.path() + "/prog/Users"};
        args.insert(args.end(), command.begin(), command.end());
        return testing::runCliCaptured(args, dir.path() + "/prog");
    }
    std::string at(const std::string& name) const { return "prog/Users/dupont/at/" + name; }
    testing::TempDir dir;
    std::filesystem::path previous;
};

// A path shown to the operator, whatever separator the platform shows.
std::string slashes(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

TEST_F(TimelineCommand, AnalysesTheSessionWhenTheTableLacksItThenReadsTheTable) {
    testing::CliOutcome o = run({"timeline", "dupont", "--session", "12/03/2002 10:00:00"});
    ASSERT_EQ(o.exit, 0) << o.err;
    // What was written, on standard output, in the platform's form.
    EXPECT_EQ(slashes(o.out),
              slashes(dir.path() + "/prog/Users/dupont/at/dupont_chrono_020312_100000.svg\n"));
    const std::string svg = dir.read(at("dupont_chrono_020312_100000.svg"));
    EXPECT_TRUE(svg.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ")) << svg;
    EXPECT_TRUE(svg.ends_with("</svg>\n"));
    EXPECT_NE(svg.find("http://s.fr/a.htm"), std::string::npos);
    EXPECT_NE(svg.find("class=\"span navigation\""), std::string::npos);
    // The session was analysed into a table of its own, gone afterwards: the user's event table,
    // synthesis files and analyses report stay as they were (here: absent).
    EXPECT_FALSE(dir.exists(at("dupont_event.csv")));
    EXPECT_FALSE(dir.exists(at("dupont_synt.csv")));
    EXPECT_FALSE(dir.exists(at("dupont_chrono_020312_100000.tmp")));
    EXPECT_FALSE(dir.exists("prog/Users/analyses.txt"));

    // Once the user's table holds the session, it is read, as it stands.
    ASSERT_EQ(run({"analyse", "dupont", "--all-sessions"}).exit, 0);
    std::string table = dir.read(at("dupont_event.csv"));
    const std::string address = "http://s.fr/a.htm";
    for (auto p = table.find(address); p != std::string::npos; p = table.find(address, p))
        table.replace(p, address.size(), "http://s.fr/lu-dans-la-table.htm");
    dir.write(at("dupont_event.csv"), table);
    const std::string out = dir.path() + "/image.svg";
    o = run({"timeline", "dupont", "--session", "12/03/2002 10:00:00", "--out", out});
    ASSERT_EQ(o.exit, 0) << o.err;
    EXPECT_EQ(slashes(o.out), slashes(out + "\n"));
    EXPECT_NE(dir.read("image.svg").find("lu-dans-la-table.htm"), std::string::npos);
}

TEST_F(TimelineCommand, FailuresSayWhy) {
    struct Case {
        std::vector<std::string> args;
        int exit;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{"timeline", "dupont"},
         2,
         "une seule s\xC3\xA9"
         "ance"},
        {{"timeline", "dupont", "--session", "12/03/2002 10:00:00", "--session",
          "12/03/2002 11:00:00"},
         2,
         "une seule s\xC3\xA9"
         "ance"},
        {{"timeline", "--session", "12/03/2002 10:00:00"}, 2, "nom d'utilisateur"},
        {{"timeline", "dupont", "--session", "12/03/2002 10:00:00", "--width", "3"},
         2,
         "argument inconnu de timeline : --width"},
        {{"timeline", "dupont", "--session", "12/03/2002 12:00:00"},
         1,
         "est absente de la trace de dupont"},
        {{"timeline", "dupont", "--session", "sans-espace"}, 1, "format inattendu"},
        {{"timeline", "..", "--session", "12/03/2002 10:00:00"},
         1,
         "Probl\xC3\xA8me rencontr\xC3\xA9"},
        {{"timeline", "dupont", "--session", "12/03/2002 10:00:00", "--out",
          "/dossier/absent/image.svg"},
         1,
         "Impossible d'\xC3\xA9"
         "crire le fichier"},
    };
    for (const auto& c : cases) {
        testing::CliOutcome o = run(c.args);
        EXPECT_EQ(o.exit, c.exit) << c.message << "\n" << o.err;
        EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
        EXPECT_EQ(o.out, "");
    }
}

}  // namespace
}  // namespace tovik
