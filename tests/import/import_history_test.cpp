// Writing an imported history as users of a users folder: the files, read back by the readers
// of the analysis, Users.txt, the refusal to replace a user, and a history longer than a trace
// holds.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "import/import_history.h"
#include "io/local_file_system.h"
#include "support/fixtures.h"
#include "support/recording_dialogs.h"
#include "trace/history.h"
#include "trace/read_sessions.h"
#include "trace/user.h"
#include "trace/users.h"

namespace tovik {
namespace {

using testing::TempDir;

class ListSource final : public VisitSource {
public:
    explicit ListSource(std::vector<BrowserVisit> visits) : visits_(std::move(visits)) {}
    bool readVisits(std::vector<BrowserVisit>& visits, std::string&) override {
        visits = visits_;
        return true;
    }
    std::string description() const override { return "liste"; }

private:
    std::vector<BrowserVisit> visits_;
};

// One page every `step` seconds from 10/03/2026 09:00:00 UTC, each reached by a link from the
// one before; a pause of an hour every `perSession` pages.
std::vector<BrowserVisit> browsing(std::size_t count, std::size_t perSession, int step = 20) {
    std::vector<BrowserVisit> visits;
    std::int64_t second = 1'773'133'200;
    for (std::size_t i = 0; i < count; ++i) {
        if (i != 0) second += i % perSession == 0 ? 3600 : step;
        BrowserVisit v;
        v.id = static_cast<std::int64_t>(i + 1);
        v.url = "https://site.example/page" + std::to_string(i % 7);
        v.title = "Page \xC3\xA9" + std::to_string(i % 7);
        v.unixMicros = second * 1'000'000;
        v.kind = i % perSession == 0 ? VisitKind::Typed : VisitKind::Link;
        v.referrer = i % perSession == 0 ? 0 : v.id - 1;
        visits.push_back(v);
    }
    return visits;
}

struct ImportFixture {
    TempDir users;
    LocalFileSystem fs;
    testing::RecordingDialogs dialogs;
    testing::FixedClock clock;
    testing::RecordingProgress progress;
    Env env{dialogs, fs, clock, progress};
    FixedOffsetZone zone{0};

    std::optional<std::vector<std::string>> run(const std::vector<BrowserVisit>& visits,
                                                ImportRequest request) {
        ListSource source(visits);
        return importHistory(env, users.path(), source, request, zone);
    }
};

ImportRequest requestFor(std::string user) {
    ImportRequest request;
    request.user = std::move(user);
    return request;
}

TEST(ImportHistoryTest, TheUserIsReadByTheReadersOfTheAnalysis) {
    ImportFixture f;
    f.users.write("Users.txt", "martin\r\n\"dupont, jean\"");  // no line end after the last
    ASSERT_TRUE(f.run(browsing(10, 5), requestFor("ana")));
    EXPECT_TRUE(f.dialogs.messages.empty());
    Users users;
    EXPECT_EQ(users.readUsers(f.env, f.users.path()), UsersReadOutcome::Read);
    EXPECT_EQ(users.namesList(), "martin\r\ndupont, jean\r\nana\r\n");
    const User ana = makeUser(f.users.path(), "ana");
    EXPECT_TRUE(ana.isTraceCompatible(f.env));
    std::vector<std::string> sessions;
    ASSERT_TRUE(readSessions(f.env, ana, sessions));
    EXPECT_EQ(sessions, (std::vector<std::string>{"10/03/2026 09:00:00", "10/03/2026 10:01:20"}));
    History history;
    history.readFromFile(f.env, ana.historyFilePath());
    EXPECT_EQ(history.count(), 12);  // 2 sessions, 10 pages
    EXPECT_TRUE(f.dialogs.messages.empty());
    EXPECT_EQ(f.users.read("ana/html/titre_00001.htm"),
              "<html><head><title>Page \xE9"
              "0</title></head><body></body></html>\r\n");
    EXPECT_FALSE(f.users.holdsTemporaryFile("ana"));
}

TEST(ImportHistoryTest, AnExistingUserIsReplacedOnlyWhenAsked) {
    ImportFixture f;
    f.users.write("Users.txt", "ana\r\n");
    f.users.write("ana/ana.csv", "version 4.3\r\nana\r\n");
    EXPECT_FALSE(f.run(browsing(3, 3), requestFor("ana")));
    ASSERT_EQ(f.dialogs.messages.size(), 1u);
    EXPECT_NE(f.dialogs.messages[0].text.find("ana existe d"), std::string::npos);
    EXPECT_EQ(f.users.read("ana/ana.csv"), "version 4.3\r\nana\r\n");
    ImportRequest replace = requestFor("ana");
    replace.replace = true;
    ASSERT_TRUE(f.run(browsing(3, 3), replace));
    EXPECT_NE(f.users.read("ana/ana.csv"), "version 4.3\r\nana\r\n");
    EXPECT_EQ(f.users.read("Users.txt"), "ana\r\n");  // listed once
}

TEST(ImportHistoryTest, RefusedNamesWriteNothing) {
    for (const std::string name : {"", "..", "a/b", "a\\b", "CON", "x.", "dit \"ana\"", "a\tb"}) {
        ImportFixture f;
        EXPECT_FALSE(f.run(browsing(3, 3), requestFor(name))) << name;
        EXPECT_EQ(f.dialogs.messages.size(), 1u) << name;
        EXPECT_EQ(f.users.names(""), std::vector<std::string>{}) << name;
    }
}

// A folder the import writes into that is a link would take the participant's files elsewhere;
// a user whose analysis runs keeps its files. Nothing is written then, in the folder or beyond.
TEST(ImportHistoryTest, LinkedFoldersAndARunningAnalysisKeepEveryFile) {
    const struct {
        std::string_view name, linked, expected;
    } cases[] = {
        {"UserFolder", "ana", "est un lien vers un autre emplacement"},
        {"PageCopies", "ana/html", "est un lien vers un autre emplacement"},
        {"Running", "", "est en cours"},
    };
    for (const auto& c : cases) {
        ImportFixture f;
        TempDir elsewhere;
        f.users.makeFolder("ana");
        std::unique_ptr<FileLock> running;
        if (c.linked.empty()) {
            running =
                f.fs.lock(f.users.path() + "/ana/verrou_analyse.lock", std::chrono::milliseconds(0))
                    .lock;
            ASSERT_TRUE(running) << c.name;
        } else {
            std::filesystem::remove(f.users.path() + "/" + std::string(c.linked));
            std::error_code made;
            std::filesystem::create_directory_symlink(
                elsewhere.path(), f.users.path() + "/" + std::string(c.linked), made);
            // Wine makes no symbolic link; the held folders' own tests cover Windows.
            if (made) continue;
        }
        ImportRequest request = requestFor("ana");
        request.lockWait = std::chrono::milliseconds(100);
        EXPECT_FALSE(f.run(browsing(3, 3), request)) << c.name;
        ASSERT_EQ(f.dialogs.messages.size(), 1u) << c.name;
        EXPECT_NE(f.dialogs.messages[0].text.find(c.expected), std::string::npos)
            << c.name << ": " << f.dialogs.messages[0].text;
        EXPECT_EQ(elsewhere.names(""), std::vector<std::string>{}) << c.name;
        EXPECT_FALSE(f.users.exists("ana/ana.csv")) << c.name;
        EXPECT_FALSE(f.users.exists("Users.txt")) << c.name;
    }
}

// Pages in sessions of 150, every page but the first reached by a click: each session gives
// 1 + 3 + 3 + 149 × 4 + 3 = 606 rows of the event table (its header; opening, window and
// sequence; the pages; the end): 54 sessions fit in one table of 32 767 lines, the rest goes to
// a second user.
TEST(ImportHistoryTest, AHistoryLongerThanATraceGoesToSeveralUsers) {
    ImportFixture f;
    PreparedImport prepared;
    ListSource source(browsing(9000, 150, 5));
    ASSERT_TRUE(importHistory(f.env, f.users.path(), source, requestFor("ana"), f.zone, &prepared));
    ASSERT_EQ(prepared.parts.size(), 2u);
    EXPECT_EQ(prepared.parts[1].name, "ana_2");
    EXPECT_EQ(prepared.parts[0].sessionCount, 54u);
    EXPECT_EQ(prepared.parts[1].sessionCount, 6u);
    EXPECT_EQ(f.users.read("Users.txt"), "ana\r\nana_2\r\n");
    std::size_t lines = 0;
    for (char c : f.users.read("ana/ana.csv")) lines += c == '\n' ? 1 : 0;
    EXPECT_LE(lines + prepared.parts[0].sessionCount + 1, kMaxTraceLines);
    EXPECT_NE(importReportText(prepared).find("2 utilisateurs"), std::string::npos);
}

TEST(ImportHistoryTest, ASessionLongerThanATraceIsRefused) {
    ImportFixture f;
    EXPECT_FALSE(f.run(browsing(8300, 8300, 5), requestFor("ana")));  // 33 208 rows, one day
    ASSERT_EQ(f.dialogs.messages.size(), 1u);
    EXPECT_NE(f.dialogs.messages[0].text.find("32 767"), std::string::npos);
    EXPECT_EQ(f.users.names(""), std::vector<std::string>{});
}

TEST(ImportHistoryTest, DatesOfTheCommandLine) {
    EXPECT_EQ(parseImportDate("2026-03-10")->day, 10);
    EXPECT_EQ(parseImportDate("10/03/2026")->month, 3);
    EXPECT_EQ(parseImportDate("29/02/2024")->day, 29);
    for (const char* bad : {"2026-02-30", "31/04/2026", "2026-3-10", "10-03-2026", "", "hier"})
        EXPECT_FALSE(parseImportDate(bad)) << bad;
}

}  // namespace
}  // namespace tovik
