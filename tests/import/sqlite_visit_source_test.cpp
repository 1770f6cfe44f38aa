// Reading the browsers' databases: small databases made here in the schemas of older and newer
// browser versions, read through the private copy; the browser's own files stay untouched.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "import/sqlite_visit_source.h"
#include "io/local_file_system.h"
#include "support/fixtures.h"

namespace tovik {
namespace {

using testing::TempDir;

class Db {
public:
    explicit Db(const std::string& path) { EXPECT_EQ(sqlite3_open(path.c_str(), &db_), SQLITE_OK); }
    ~Db() { sqlite3_close(db_); }
    Db(const Db&) = delete;
    Db& operator=(const Db&) = delete;
    void exec(const std::string& sql) {
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
            << (error != nullptr ? error : "") << "\n"
            << sql;
        sqlite3_free(error);
    }

private:
    sqlite3* db_ = nullptr;
};

// 10/03/2026 09:00:00 UTC.
constexpr std::int64_t kUnixMicros = 1'773'133'200'000'000;
const std::string kChromiumTime = std::to_string(kUnixMicros + kChromiumEpochOffsetMicros);

const std::string kChromiumUrls =
    "CREATE TABLE urls(id INTEGER PRIMARY KEY AUTOINCREMENT,url LONGVARCHAR,title LONGVARCHAR,"
    "visit_count INTEGER DEFAULT 0 NOT NULL,typed_count INTEGER DEFAULT 0 NOT NULL,"
    "last_visit_time INTEGER NOT NULL,hidden INTEGER DEFAULT 0 NOT NULL);"
    "INSERT INTO urls VALUES(1,'https://a.example/','A \xC3\xA9t\xC3\xA9',1,1,0,0);"
    "INSERT INTO urls VALUES(2,'https://b.example/',NULL,1,0,0,0);"
    // What the import never reads: another table of the same file.
    "CREATE TABLE downloads(id INTEGER PRIMARY KEY, target_path LONGVARCHAR);";

struct Fixture {
    TempDir dir;
    LocalFileSystem fs;
    std::vector<BrowserVisit> visits;
    std::string error;

    bool read(Browser browser, const std::string& profile) {
        SqliteVisitSource source(fs, browser, profile);
        return source.readVisits(visits, error);
    }
};

TEST(SqliteVisitSourceTest, ChromiumOfTodayAndOfTenYearsAgo) {
    Fixture f;
    {
        Db today(f.dir.path() + "/History");
        today.exec(kChromiumUrls +
                   "CREATE TABLE visits(id INTEGER PRIMARY KEY AUTOINCREMENT,url INTEGER NOT "
                   "NULL,visit_time INTEGER NOT NULL,from_visit INTEGER,external_referrer_url "
                   "TEXT,transition INTEGER DEFAULT 0 NOT NULL,segment_id INTEGER,"
                   "visit_duration INTEGER DEFAULT 0 NOT NULL,incremented_omnibox_typed_score "
                   "BOOLEAN DEFAULT FALSE NOT NULL,opener_visit INTEGER,originator_cache_guid "
                   "TEXT,app_id TEXT);"
                   "INSERT INTO visits(id,url,visit_time,from_visit,transition,visit_duration,"
                   "opener_visit) VALUES(1,1," +
                   kChromiumTime +
                   ",0,805306369,4000000,0),"
                   "(2,2," +
                   kChromiumTime + "+1000000,1,-1610612736,0,7);");
    }
    ASSERT_TRUE(f.read(Browser::Chromium, f.dir.path())) << f.error;  // the profile folder
    ASSERT_EQ(f.visits.size(), 2u);
    EXPECT_EQ(f.visits[0].unixMicros, kUnixMicros);
    EXPECT_EQ(f.visits[0].title, "A \xC3\xA9t\xC3\xA9");
    EXPECT_EQ(f.visits[0].kind, VisitKind::Typed);  // 0x30000001: typed, chain start and end
    EXPECT_EQ(f.visits[0].durationMicros, 4'000'000);
    EXPECT_EQ(f.visits[1].title, "");
    EXPECT_TRUE(f.visits[1].redirected);  // 0xA0000000: server redirect, chain end
    EXPECT_EQ(f.visits[1].opener, 7);
    EXPECT_FALSE(f.visits[1].durationMicros);

    TempDir old;
    {
        Db db(old.path() + "/History");
        db.exec(kChromiumUrls +
                "CREATE TABLE visits(id INTEGER PRIMARY KEY,url INTEGER NOT NULL,visit_time "
                "INTEGER NOT NULL,from_visit INTEGER,transition INTEGER DEFAULT 0 NOT NULL,"
                "segment_id INTEGER,is_indexed BOOLEAN);"
                "INSERT INTO visits VALUES(1,1," +
                kChromiumTime + ",0,2,0,0);");
    }
    ASSERT_TRUE(f.read(Browser::Chromium, old.path() + "/History")) << f.error;
    ASSERT_EQ(f.visits.size(), 1u);
    EXPECT_EQ(f.visits[0].kind, VisitKind::Bookmark);
    EXPECT_EQ(f.visits[0].opener, 0);
}

TEST(SqliteVisitSourceTest, FirefoxOfOldAndNewSchemas) {
    const std::string places =
        "INSERT INTO moz_places(id,url,title) VALUES(1,'https://a.example/','A'),"
        "(2,'https://b.example/',NULL);"
        "INSERT INTO moz_historyvisits(id,from_visit,place_id,visit_date,visit_type) VALUES"
        "(1,0,1," +
        std::to_string(kUnixMicros) + ",2),(2,1,2," + std::to_string(kUnixMicros + 5) + ",6);";
    Fixture f;
    {
        Db old(f.dir.path() + "/places.sqlite");
        old.exec(
            "CREATE TABLE moz_places (id INTEGER PRIMARY KEY, url LONGVARCHAR, title "
            "LONGVARCHAR, rev_host LONGVARCHAR, visit_count INTEGER DEFAULT 0, hidden "
            "INTEGER DEFAULT 0 NOT NULL, typed INTEGER DEFAULT 0 NOT NULL, favicon_id "
            "INTEGER, frecency INTEGER DEFAULT -1 NOT NULL);"
            "CREATE TABLE moz_historyvisits (id INTEGER PRIMARY KEY, from_visit INTEGER, "
            "place_id INTEGER, visit_date INTEGER, visit_type INTEGER, session INTEGER);" +
            places);
    }
    ASSERT_TRUE(f.read(Browser::Firefox, f.dir.path())) << f.error;
    ASSERT_EQ(f.visits.size(), 2u);
    EXPECT_EQ(f.visits[0].unixMicros, kUnixMicros);
    EXPECT_EQ(f.visits[0].kind, VisitKind::Typed);
    EXPECT_TRUE(f.visits[1].redirected);

    TempDir recent;
    {
        Db db(recent.path() + "/places.sqlite");
        db.exec(
            "CREATE TABLE moz_places (id INTEGER PRIMARY KEY, url LONGVARCHAR, title "
            "LONGVARCHAR, rev_host LONGVARCHAR, visit_count INTEGER DEFAULT 0, hidden INTEGER "
            "DEFAULT 0 NOT NULL, typed INTEGER DEFAULT 0 NOT NULL, frecency INTEGER DEFAULT -1 "
            "NOT NULL, last_visit_date INTEGER, guid TEXT, foreign_count INTEGER DEFAULT 0 NOT "
            "NULL, url_hash INTEGER DEFAULT 0 NOT NULL, description TEXT, preview_image_url "
            "TEXT, site_name TEXT, origin_id INTEGER, recalc_frecency INTEGER NOT NULL DEFAULT "
            "0, alt_frecency INTEGER, recalc_alt_frecency INTEGER NOT NULL DEFAULT 0);"
            "CREATE TABLE moz_historyvisits (id INTEGER PRIMARY KEY, from_visit INTEGER, "
            "place_id INTEGER, visit_date INTEGER, visit_type INTEGER, source INTEGER DEFAULT "
            "0 NOT NULL, triggeringPlaceId INTEGER);" +
            places);
    }
    ASSERT_TRUE(f.read(Browser::Firefox, recent.path() + "/places.sqlite")) << f.error;
    EXPECT_EQ(f.visits.size(), 2u);
}

// A running Firefox keeps its latest visits in the write-ahead log: they are read, and neither
// the database nor its log changes by a byte.
TEST(SqliteVisitSourceTest, TheLogOfARunningBrowserIsReadAndNothingOfItsFilesChanges) {
    Fixture f;
    const std::string path = f.dir.path() + "/places.sqlite";
    Db browser(path);
    browser.exec(
        "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"
        "CREATE TABLE moz_places (id INTEGER PRIMARY KEY, url LONGVARCHAR, title "
        "LONGVARCHAR);"
        "CREATE TABLE moz_historyvisits (id INTEGER PRIMARY KEY, from_visit INTEGER, "
        "place_id INTEGER, visit_date INTEGER, visit_type INTEGER);"
        "INSERT INTO moz_places VALUES(1,'https://a.example/','A');"
        "INSERT INTO moz_historyvisits VALUES(1,0,1," +
        std::to_string(kUnixMicros) + ",1);");
    const std::string database = f.dir.read("places.sqlite");
    const std::string log = f.dir.read("places.sqlite-wal");
    ASSERT_FALSE(log.empty());
    ASSERT_TRUE(f.read(Browser::Firefox, path)) << f.error;
    EXPECT_EQ(f.visits.size(), 1u);
    EXPECT_EQ(f.dir.read("places.sqlite"), database);
    EXPECT_EQ(f.dir.read("places.sqlite-wal"), log);
    EXPECT_EQ(f.dir.names(""), (std::vector<std::string>{"places.sqlite", "places.sqlite-shm",
                                                         "places.sqlite-wal"}));
}

TEST(SqliteVisitSourceTest, WhatIsNoHistorySaysSo) {
    Fixture f;
    {
        Db other(f.dir.path() + "/History");
        other.exec("CREATE TABLE notes(id INTEGER PRIMARY KEY, text TEXT);");
    }
    EXPECT_FALSE(f.read(Browser::Chromium, f.dir.path()));
    EXPECT_NE(f.error.find("n'est pas un historique de Chromium"), std::string::npos) << f.error;
    f.dir.write("places.sqlite", "pas une base\r\n");
    EXPECT_FALSE(f.read(Browser::Firefox, f.dir.path()));
    EXPECT_NE(f.error.find("base SQLite"), std::string::npos) << f.error;
    EXPECT_FALSE(f.read(Browser::Firefox, f.dir.path() + "/absent.sqlite"));
    EXPECT_NE(f.error.find("introuvable"), std::string::npos) << f.error;
}

}  // namespace
}  // namespace tovik
