// The visits of a Chromium or Firefox history database. The browser's files (the database and
// its -wal and -journal files) are copied into a private folder and only the copy is opened: the
// browser may be running, and its files are never written, locked or kept open. Only the visit
// and address tables are read.
#pragma once

#include <string>

#include "import/browser_schemas.h"
#include "import/visit_source.h"
#include "platform/file_system.h"

namespace tovik {

class SqliteVisitSource final : public VisitSource {
public:
    // `profile`: the profile folder (the database is "History" or "places.sqlite" in it) or the
    // database file itself; a logical path.
    SqliteVisitSource(FileSystem& fs, Browser browser, std::string profile);
    bool readVisits(std::vector<BrowserVisit>& visits, std::string& error) override;
    std::string description() const override { return databasePath(); }

    // The database file the profile names.
    std::string databasePath() const;

private:
    FileSystem& fs_;
    Browser browser_;
    std::string profile_;
};

// The database file name of a browser's profile folder.
std::string_view historyFileName(Browser browser);

}  // namespace tovik
