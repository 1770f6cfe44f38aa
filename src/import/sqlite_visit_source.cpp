#include "import/sqlite_visit_source.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

#include "import/private_folder.h"
#include "text/cp1252.h"
#include "text/paths.h"

namespace tovik {

namespace {

// The database and the files SQLite keeps beside it: a write-ahead log holds the latest visits
// of a running Firefox, a rollback journal the pages of a transaction Chromium had not finished.
constexpr std::array<std::string_view, 3> kDatabaseFiles{"", "-wal", "-journal"};
constexpr int kCopyAttempts = 3;

FsStatus copyFile(FileSystem& fs, const std::string& from, const std::string& to) {
    Opened<InputFile> in = fs.openRead(from);
    if (!in.file) return in.status;
    Opened<OutputFile> out = fs.openWrite(to, WriteMode::CreateNew);
    if (!out.file) return out.status;
    std::array<char, std::size_t{64} * 1024> buffer{};
    for (std::size_t n; (n = in.file->read(buffer.data(), buffer.size())) > 0;)
        if (!out.file->write(std::string_view(buffer.data(), n))) return out.file->failure();
    if (in.file->failed()) return FsStatus::failure(FsError::Other);
    if (!out.file->close()) return out.file->failure();
    return {};
}

// A URI filename for SQLite (RFC 3986 "file:" form, with its own escapes for "?", "#" and "%").
std::string sqliteUri(std::string path, std::string_view parameters) {
    if (path.starts_with(R"(\\?\)")) path.erase(0, 4);
    std::replace(path.begin(), path.end(), '\\', '/');
    std::string uri = path.starts_with('/') ? "file://" : "file:///";
    static constexpr std::string_view kHex = "0123456789ABCDEF";
    for (char ch : path) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '?' || c == '#' || c == '%' || c <= 0x20) {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 0x0F];
        } else {
            uri += ch;
        }
    }
    return uri + "?" + std::string(parameters);
}

struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;

Database openDatabase(const std::string& uri, int flags, std::string& error) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(uri.c_str(), &raw, flags | SQLITE_OPEN_URI, nullptr);
    Database db(raw);
    if (rc != SQLITE_OK) {
        error = raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        return nullptr;
    }
    return db;
}

// Each row of a query; false with SQLite's message when it fails.
bool eachRow(sqlite3* db, const std::string& sql, const std::function<void(sqlite3_stmt*)>& row,
             std::string& error) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return false;
    }
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(raw, sqlite3_finalize);
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) row(raw);
    if (rc == SQLITE_DONE) return true;
    error = sqlite3_errmsg(db);
    return false;
}

std::vector<std::string> columnsOf(sqlite3* db, std::string_view table) {
    std::vector<std::string> columns;
    std::string ignored;
    static_cast<void>(eachRow(
        db, "PRAGMA table_info(" + std::string(table) + ")",
        [&](sqlite3_stmt* s) {
            const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
            columns.emplace_back(name != nullptr ? name : "");
        },
        ignored));
    return columns;
}

bool has(const std::vector<std::string>& columns, std::string_view name) {
    return std::find(columns.begin(), columns.end(), name) != columns.end();
}

std::string textColumn(sqlite3_stmt* s, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    return text != nullptr ? std::string(text) : std::string();
}

}  // namespace

namespace {

constexpr std::string_view kCopyName = "copie.sqlite";

bool hasColumns(const std::vector<std::string>& columns,
                std::initializer_list<std::string_view> names) {
    return std::all_of(names.begin(), names.end(),
                       [&](std::string_view n) { return has(columns, n); });
}

// Chromium: `visits` and `urls`; visit_duration (from 2012) and opener_visit (from 2022) may be
// missing in older files and read as 0.
bool readChromium(sqlite3* db, std::vector<BrowserVisit>& visits, std::string& error,
                  bool& notHistory) {
    const auto visitColumns = columnsOf(db, "visits");
    if (!hasColumns(visitColumns, {"id", "url", "visit_time", "from_visit", "transition"}) ||
        !hasColumns(columnsOf(db, "urls"), {"id", "url", "title"})) {
        notHistory = true;
        return false;
    }
    const std::string sql =
        "SELECT v.id, u.url, u.title, v.visit_time, v.from_visit, v.transition, " +
        std::string(has(visitColumns, "visit_duration") ? "v.visit_duration" : "0") + ", " +
        std::string(has(visitColumns, "opener_visit") ? "v.opener_visit" : "0") +
        " FROM visits v JOIN urls u ON u.id = v.url";
    return eachRow(
        db, sql,
        [&](sqlite3_stmt* s) {
            visits.push_back(visitFromChromium(
                {sqlite3_column_int64(s, 0), textColumn(s, 1), textColumn(s, 2),
                 sqlite3_column_int64(s, 3), sqlite3_column_int64(s, 4), sqlite3_column_int64(s, 5),
                 sqlite3_column_int64(s, 6), sqlite3_column_int64(s, 7)}));
        },
        error);
}

// Firefox: `moz_historyvisits` and `moz_places`, the same columns since Firefox 3.
bool readFirefox(sqlite3* db, std::vector<BrowserVisit>& visits, std::string& error,
                 bool& notHistory) {
    if (!hasColumns(columnsOf(db, "moz_historyvisits"),
                    {"id", "from_visit", "place_id", "visit_date", "visit_type"}) ||
        !hasColumns(columnsOf(db, "moz_places"), {"id", "url", "title"})) {
        notHistory = true;
        return false;
    }
    return eachRow(
        db,
        "SELECT h.id, p.url, p.title, h.visit_date, h.from_visit, h.visit_type "
        "FROM moz_historyvisits h JOIN moz_places p ON p.id = h.place_id",
        [&](sqlite3_stmt* s) {
            visits.push_back(
                visitFromFirefox({sqlite3_column_int64(s, 0), textColumn(s, 1), textColumn(s, 2),
                                  sqlite3_column_int64(s, 3), sqlite3_column_int64(s, 4),
                                  sqlite3_column_int64(s, 5)}));
        },
        error);
}

// Brings the copy to one consistent file: a hot rollback journal is rolled back and the
// write-ahead log folded in. Only the private copy is written. SQLite reads neither journal of a
// database opened immutable, so this comes first.
bool settleCopy(const std::string& native, std::string& error) {
    Database db = openDatabase(sqliteUri(native, "mode=rw"), SQLITE_OPEN_READWRITE, error);
    if (!db) return false;
    if (sqlite3_exec(db.get(), "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) ==
        SQLITE_OK)
        return true;
    error = sqlite3_errmsg(db.get());
    return false;
}

}  // namespace

std::string_view historyFileName(Browser browser) {
    return browser == Browser::Chromium ? "History" : "places.sqlite";
}

SqliteVisitSource::SqliteVisitSource(FileSystem& fs, Browser browser, std::string profile)
    : fs_(fs), browser_(browser), profile_(std::move(profile)) {}

std::string SqliteVisitSource::databasePath() const {
    if (fs_.folderExists(profile_)) return joinPath(profile_, historyFileName(browser_));
    return profile_;
}

bool SqliteVisitSource::readVisits(std::vector<BrowserVisit>& visits, std::string& error) {
    const std::string database = databasePath();
    const std::string shown = shownPaths(database);
    if (!fs_.fileExists(database)) {
        error = "Le fichier d'historique est introuvable : " + shown;
        return false;
    }
    std::string why;
    for (int attempt = 1; attempt <= kCopyAttempts; ++attempt) {
        visits.clear();
        PrivateFolder folder(fs_);
        if (folder.path().empty()) {
            error = std::string(
                "Impossible de créer un dossier temporaire pour la copie de "
                "l'historique."_cp);
            return false;
        }
        const std::string copy = joinPath(folder.path(), kCopyName);
        for (std::string_view suffix : kDatabaseFiles) {
            const std::string from = database + std::string(suffix);
            if (!suffix.empty() && !fs_.fileExists(from)) continue;
            if (!copyFile(fs_, from, copy + std::string(suffix)).ok()) {
                error = "Impossible de lire le fichier " + shownPaths(from);
                return false;
            }
        }
        const std::string native = fs_.nativePath(copy);
        bool notHistory = false;
        if (settleCopy(native, why)) {
            Database db =
                openDatabase(sqliteUri(native, "mode=ro&immutable=1"), SQLITE_OPEN_READONLY, why);
            const bool read = db && (browser_ == Browser::Chromium
                                         ? readChromium(db.get(), visits, why, notHistory)
                                         : readFirefox(db.get(), visits, why, notHistory));
            if (read) return true;
        }
        if (notHistory) {
            error = "Le fichier " + shown + " n'est pas un historique de " +
                    (browser_ == Browser::Chromium ? "Chromium" : "Firefox") +
                    std::string(" (tables des visites absentes)."_cp);
            return false;
        }
    }
    error = "Le fichier " + shown + std::string(" n'a pas pu être lu comme une base SQLite : "_cp) +
            why;
    return false;
}

}  // namespace tovik
