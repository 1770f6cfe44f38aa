// A users folder with one user, dupont, whose trace and history the tests write, and helpers that
// run the extraction and the event table on it and read the table back.
#pragma once

#include <filesystem>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "analysis/extract_useful_events.h"
#include "event_table/built_event_table.h"
#include "run/program.h"
#include "support/faulty_file_system.h"
#include "support/fixtures.h"
#include "support/recording_dialogs.h"
#include "trace/history.h"

namespace tovik::testing {

// The columns of the event table.
enum Column {
    TraceRef,
    Date,
    Time,
    Code,
    Label,
    Frame,
    Window,
    Click,
    Server,
    SessionServer,
    RunServer,
    Url,
    SessionPage,
    RunPage,
    SessionTime,
    SequenceTime,
    Duration,
    Title,
    Level,
    Engine,
    QueryType,
    SearchEquation,
    Packet
};

struct Row {
    std::array<std::string, 23> f;
    const std::string& operator[](Column c) const { return f[c]; }
    bool isHeader() const { return f[Date].starts_with("session du "); }
};

// One trace line of the day 12/03/2002 (another day when given), the short name from the code.
std::string event(const std::string& time, int code, int window,
                  const std::vector<std::string>& content, const std::string& date = "12/03/2002");
std::string opening(const std::string& time, const std::string& date = "12/03/2002");
std::string marker(const std::string& time, int code);
std::string pageCall(const std::string& time, int window, const std::string& url,
                     const std::string& frame = "vers cadre : - ");
std::string pageDisplayed(const std::string& time, int window, const std::string& url,
                          const std::string& frame = "vers cadre : - ");
std::string pageEnd(const std::string& time, int window, const std::string& url);
std::string click(const std::string& time, int window, const std::string& tag,
                  const std::string& url);

// Rows of an event table (the three header lines skipped).
std::vector<Row> parseTable(const std::string& bytes);
// The rows of the events only (session header rows left out).
std::vector<Row> eventRows(const std::vector<Row>& rows);

// Fails on demand.
using TestFileSystem = FaultyFileSystem;

class AnalysisTest : public ::testing::Test {
protected:
    AnalysisTest();

    void writeTrace(const std::vector<std::string>& events);
    // History records after the two header lines.
    void writeHistory(const std::vector<std::string>& records);
    void writeHtml(const std::string& name, const std::string& bytes);

    // The history read, then the extraction (its events stay in `useful`).
    void extract(const std::vector<std::string>& sessions);
    // The history read, the extraction and the event table; the table's rows.
    std::vector<Row> runTable(const std::vector<std::string>& sessions);
    // The event table from the useful events of the last extraction.
    void writeTable();

    // The useful events of the last extraction in the trace's layout, each line led by its
    // reference and with the event's label in place of its short name.
    std::string keptLines() const;
    // Whether the user folder or its "at" folder holds a temporary file.
    bool temporaryFilesLeft() const {
        return dir.holdsTemporaryFile("Users/dupont") || dir.holdsTemporaryFile("Users/dupont/at");
    }
    std::string tableFile() const { return "Users/dupont/at/dupont_event.csv"; }
    // Whether the process's current folder is still the one the test began in (the users folder
    // of the test lies elsewhere).
    bool currentFolderKept() const { return std::filesystem::current_path() == startFolder; }

    std::filesystem::path startFolder = std::filesystem::current_path();
    TempDir dir;
    RecordingDialogs dialogs;
    TestFileSystem fs;
    FixedClock clock;
    RecordingProgress progress;
    Program program{Env{dialogs, fs, clock, progress}};
    RunProgress runProgress{progress};  // the extraction's and the table's, as in one run
    std::string users, userFolder;
    History history;             // the history of the last extraction
    UsefulEvents useful;         // the useful events of the last extraction
    std::string eventTableFile;  // where the event table is written
    bool tableFailed = false;
    BuiltEventTable tableKept;  // what the synthesis reads after the last table
};

}  // namespace tovik::testing
