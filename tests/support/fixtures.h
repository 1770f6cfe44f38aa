// Small helpers for tests: a fresh temporary folder, files written and read as bytes, a fixed
// clock and a progress window that records what it was asked to show.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/native_file_system.h"
#include "platform/progress_view.h"

namespace tovik::testing {

// What joins the folders of the host's own paths.
#ifdef _WIN32
inline constexpr char kHostSeparator = '\\';
#else
inline constexpr char kHostSeparator = '/';
#endif

// A temporary folder removed with everything in it at the end of the test.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The host's absolute path (UTF-8), usable as a logical folder ("/tmp/x" joined with "\name").
    const std::string& path() const { return path_; }
    // A path below the folder as the host writes it, every separator the host's.
    std::string hostPath(std::string_view relative) const;
    // Writes bytes to a file below the folder (relative path with "/"), creating folders.
    void write(std::string_view relative, std::string_view bytes) const;
    std::string read(std::string_view relative) const;
    bool exists(std::string_view relative) const;
    void makeFolder(std::string_view relative) const;
    // The names in a folder below this one (links and special files too), sorted.
    std::vector<std::string> names(std::string_view relative) const;
    // Whether a folder below this one holds a file whose name ends with ".tmp".
    bool holdsTemporaryFile(std::string_view relative) const;

private:
    std::string path_;
};

// Joins lines with CR LF, each line ended.
std::string crlf(const std::vector<std::string>& lines);

class FixedClock : public Clock {
public:
    DateTime value{2002, 12, 12, 14, 5, 9};
    DateTime now() const override { return value; }
};

class RecordingProgress : public ProgressView {
public:
    void open() override { events.push_back("open"); }
    void setComment(std::string_view text) override {
        events.push_back("comment:" + std::string(text));
    }
    void setValue(int percent) override { events.push_back("value:" + std::to_string(percent)); }
    void processEvents() override { events.push_back("events"); }
    void close() override { events.push_back("close"); }
    std::vector<std::string> events;
};

}  // namespace tovik::testing
