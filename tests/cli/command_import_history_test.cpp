// import-history on the command line, then the real analysis of the user it wrote: a small
// Chromium history made here (a search on Google, a result followed through Google's redirect
// into a new window, an address typed), whose pages, display times, clicks and query the event
// table must show.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "cli/run_cli_captured.h"
#include "import/browser_schemas.h"
#include "support/fixtures.h"
#include "text/cp1252.h"

namespace tovik {
namespace {

using testing::crlf;
using testing::TempDir;

// 10/03/2026 09:00:00 UTC in Chromium's clock.
constexpr std::int64_t kStart = 1'773'133'200'000'000 + kChromiumEpochOffsetMicros;

std::string at(int seconds) {
    return std::to_string(kStart + std::int64_t{seconds} * 1'000'000);
}

void makeHistory(const std::string& path) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    const std::string sql =
        "CREATE TABLE urls(id INTEGER PRIMARY KEY,url LONGVARCHAR,title LONGVARCHAR);"
        "CREATE TABLE visits(id INTEGER PRIMARY KEY,url INTEGER NOT NULL,visit_time INTEGER NOT "
        "NULL,from_visit INTEGER,transition INTEGER DEFAULT 0 NOT NULL,visit_duration INTEGER "
        "DEFAULT 0 NOT NULL,opener_visit INTEGER);"
        "INSERT INTO urls VALUES(1,'https://www.google.com/','Google'),"
        "(2,'https://www.google.com/search?q=volcans+actifs','volcans actifs - Recherche Google'),"
        "(3,'https://www.google.com/url?q=https://www.volcans.example/etna.html','www.google.com'),"
        "(4,'https://www.volcans.example/etna.html','L''Etna \xE2\x80\x93 volcan d''Europe'),"
        "(5,'https://www.musee.example/','Mus\xC3\xA9"
        "e');"
        // typed; form sent (gone after 50 s); the redirect page opened from the results
        // (chain start), the result it redirected to (client redirect, chain end); typed.
        "INSERT INTO visits VALUES(1,1," +
        at(0) +
        ",0,805306369,12000000,0),"
        "(2,2," +
        at(12) +
        ",1,805306375,50000000,0),"
        "(3,3," +
        at(70) +
        ",0,268435456,0,2),"
        "(4,4," +
        at(71) +
        ",3,1610612736,95000000,0),"
        "(5,5," +
        at(200) + ",0,805306369,0,0);";
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << error;
    sqlite3_free(error);
    sqlite3_close(db);
}

class CommandImportHistoryTest : public ::testing::Test {
protected:
    void SetUp() override {
#if defined(_WIN32)
        _putenv_s("TZ", "UTC0");
        _tzset();
#else
        setenv("TZ", "UTC0", 1);
        tzset();
#endif
        prog.write("tovik.ini",
                   crlf({"[SAVE_PATH_USERS]", "MODE=ABSOLUTE",
                         "REPERTOIRE=" + prog.path() + "/Users", "", "[PASSWORD]", "' CODE=", "",
                         "[PUB_PATH]", "MODE=ABSOLUTE", "REPERTOIRE=" + prog.path()}));
        prog.write("pub.txt", crlf({"[TYPE 1]", "[TYPE 2]"}));
        const std::string shipped = std::string(TOVIK_SOURCE_DIR) + "/data/Moteurs/Moteur_web.txt";
        std::FILE* f = std::fopen(shipped.c_str(), "rb");
        ASSERT_NE(f, nullptr);
        prog.write("Moteurs/Moteur_web.txt", testing::readAndClose(f));
        prog.makeFolder("Users");
        profile.makeFolder("Default");
        makeHistory(profile.path() + "/Default/History");
    }

    testing::CliOutcome run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--program-dir", prog.path()});
        return testing::runCliCaptured(args, prog.path());
    }

    std::vector<std::string> importArgs() {
        return {"import-history", "--browser", "chromium", "--profile", profile.path() + "/Default",
                "--user",         "ana"};
    }

    TempDir prog, profile;
};

// The rows of the event table whose fifth column is `label`, each without its reference.
std::vector<std::string> rows(const std::string& table, const std::string& label) {
    std::vector<std::string> found;
    std::size_t start = 0;
    for (std::size_t end; (end = table.find("\r\n", start)) != std::string::npos; start = end + 2) {
        const std::string line = table.substr(start, end - start);
        if (line.find(",\"" + label + "\",") != std::string::npos)
            found.push_back(line.substr(line.find(',') + 1));
    }
    return found;
}

TEST_F(CommandImportHistoryTest, TheImportedUserIsAnalysedLikeATovikUser) {
    const std::string history = profile.read("Default/History");
    const testing::CliOutcome imported = run(importArgs());
    ASSERT_EQ(imported.exit, 0) << imported.err;
    EXPECT_EQ(imported.err, "");
    EXPECT_NE(imported.out.find("Visites lues : 5\nVisites gardées (pages affichées) : 4\n"),
              std::string::npos)
        << imported.out;
    // The trace's path, in the host's form, on a line of its own.
    EXPECT_NE(imported.out.find("ana.csv\n"), std::string::npos) << imported.out;
    EXPECT_EQ(profile.read("Default/History"), history);
    EXPECT_EQ(profile.names("Default"), std::vector<std::string>{"History"});

    const testing::CliOutcome analysed = run({"analyse", "ana", "--all-sessions", "--per-session"});
    ASSERT_EQ(analysed.exit, 0) << analysed.err;
    const std::string table = toUtf8(prog.read("Users/ana/at/ana_event.csv"));
    const std::vector<std::string> ends = rows(table, "Fin page");
    ASSERT_EQ(ends.size(), 4u) << table;
    const std::string tail = "\"Site\",\"\",\"\",\"\",\"\"";
    EXPECT_EQ(ends[0].substr(ends[0].find("\"00:00:00\",\"00:00:00\"")),
              "\"00:00:00\",\"00:00:00\",\"00:00:12\",\"Google\",\"Appel\",\"Google\",\"Appel\","
              "\"\",\"\"");
    EXPECT_NE(ends[1].find("\"00:00:50\",\"volcans actifs - Recherche Google\",\"Résultats\","
                           "\"Google\",\"Simple\",\"volcans actifs\",\"1\""),
              std::string::npos)
        << ends[1];
    EXPECT_NE(ends[2].find("\"2\",\"\",\"www.volcans.example\""), std::string::npos) << ends[2];
    EXPECT_NE(ends[2].find("\"00:01:35\",\"L'Etna – volcan d'Europe\"," + tail), std::string::npos)
        << ends[2];
    EXPECT_NE(ends[3].find("\"00:10:00\",\"Musée\"," + tail), std::string::npos) << ends[3];
    const std::vector<std::string> clicks = rows(table, "Clic");
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_NE(clicks[0].find("\"09:01:10\",\"41\",\"Clic\",\"\",\"\",\"Texte\""),
              std::string::npos);
    EXPECT_EQ(rows(table, "Ouverture Fenêtre").size(), 2u);
    EXPECT_EQ(rows(table, "Début de navigation").size(), 3u);  // two pauses
}

TEST_F(CommandImportHistoryTest, AnExistingUserAndWrongArguments) {
    ASSERT_EQ(run(importArgs()).exit, 0);
    const std::string trace = prog.read("Users/ana/ana.csv");
    const testing::CliOutcome again = run(importArgs());
    EXPECT_EQ(again.exit, 1);
    EXPECT_NE(again.err.find("[error] Importer un historique de navigateur\n  L'utilisateur ana "
                             "existe déjà"),
              std::string::npos)
        << again.err;
    std::vector<std::string> replace = importArgs();
    replace.push_back("--replace");
    EXPECT_EQ(run(replace).exit, 0);
    EXPECT_EQ(prog.read("Users/ana/ana.csv"), trace);
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"import-history", "--browser", "safari", "--profile", "p",
                                   "--user", "u"},
          {"import-history", "--browser", "firefox", "--user", "u"},
          {"import-history", "--browser", "firefox", "--profile", "p", "--user", "u", "--since",
           "2026-02-30"},
          {"import-history", "--browser", "firefox", "--profile", "p", "--user", "u", "--gap", "0"},
          {"import-history", "--browser", "firefox", "--profile", "p", "--user"}}) {
        const testing::CliOutcome outcome = run(bad);
        EXPECT_EQ(outcome.exit, 2) << bad.back() << outcome.err;
    }
}

}  // namespace
}  // namespace tovik
