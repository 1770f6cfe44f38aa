// What the benchmarks share: a temporary folder, processor time, and the plain read of a file
// that their ratios are measured against.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include <stdlib.h>

#include "io/text_file.h"
#include "platform/file_system.h"
#include "text/csv_line.h"
#include "text/text_reader.h"
#include "trace/trace_event.h"

namespace tovik::bench {

// A temporary folder removed with everything in it.
struct Folder {
    Folder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tovik-bench-XXXXXX").string();
        path = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string path;
};

// Processor time of the process, so that the ratio does not follow the load of the machine.
// The fixture of a benchmark must be complete, or its figures mean nothing.
inline void requireWritten(FsStatus status) {
    if (!status.ok()) std::abort();
}

inline double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The best of five field-by-field reads of a file.
inline double plainReadSeconds(const FileSystem& fs, const std::string& path) {
    double best = 1e9;
    for (int i = 0; i < 5; ++i) {
        double start = cpuSeconds();
        auto reader = openTextReader(fs, path).file;
        std::string field;
        std::size_t fields = 0;
        while (reader && reader->readField(field)) ++fields;
        benchmark::DoNotOptimize(fields);
        best = std::min(best, cpuSeconds() - start);
    }
    return best;
}

inline std::string twoDigits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// hh:mm:ss of a number of seconds, wrapped at midnight.
inline std::string clockTime(int seconds) {
    seconds %= 24 * 3600;
    return twoDigits(seconds / 3600) + ":" + twoDigits(seconds / 60 % 60) + ":" +
           twoDigits(seconds % 60);
}

// One line of a trace: the event `code` at `t` seconds on `date`, in window 1 + t % windows,
// followed by its content fields.
inline std::string traceEvent(const std::string& date, int t, int code,
                              const std::vector<std::string>& content, int windows) {
    CsvLine line;
    line.text(date)
        .text(clockTime(t))
        .number(code)
        .text(eventShortName(EventCode{code}))
        .number(1 + t % windows);
    for (const auto& field : content) line.text(field);
    return line.line();
}

// A history line that opens a session, and one that records a saved page and its copy.
inline std::string sessionRecord(int record, const std::string& date, int t) {
    return CsvLine()
        .text(std::to_string(record))
        .text("O")
        .text("s")
        .text(date)
        .text(clockTime(t))
        .line();
}

inline std::string pageRecord(int record, const std::string& url, const std::string& date, int t,
                              const std::string& copy) {
    return CsvLine()
        .text(std::to_string(record))
        .text("S")
        .text("site")
        .text("/")
        .text("")
        .text(url)
        .text(date)
        .text(clockTime(t))
        .text(copy)
        .line();
}

}  // namespace tovik::bench
