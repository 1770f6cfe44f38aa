// What the benchmarks share: a temporary folder, processor time, and the plain read of a file
// that their ratios are measured against.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <string>

#include <stdlib.h>

#include "io/text_file.h"
#include "platform/file_system.h"
#include "text/text_reader.h"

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
        FsStatus status;
        auto reader = openTextReader(fs, path, status);
        std::string field;
        std::size_t fields = 0;
        while (reader && reader->readField(field)) ++fields;
        benchmark::DoNotOptimize(fields);
        best = std::min(best, cpuSeconds() - start);
    }
    return best;
}

}  // namespace tovik::bench
