// Outputs that take their targets' places together at the end of a step: their data reaches the
// disk in one flush, then each is renamed over its target. A step that writes hundreds of files
// (one per session) would otherwise wait for the disk once per file.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "io/replacing_file.h"

namespace tovik {

class ReplacementBatch {
public:
    explicit ReplacementBatch(FileSystem& fs) : fs_(fs) {}
    // Files not committed are removed (each ReplacingFile removes its temporary file).
    ~ReplacementBatch() = default;
    ReplacementBatch(const ReplacementBatch&) = delete;
    ReplacementBatch& operator=(const ReplacementBatch&) = delete;

    // A complete temporary file, closed; `failed` is told why, if its target cannot be replaced.
    void add(std::unique_ptr<ReplacingFile> file, std::function<void(const FsStatus&)> failed);
    // Every file in its target's place, in the order they were added.
    void commit();

private:
    struct Pending {
        std::unique_ptr<ReplacingFile> file;
        std::function<void(const FsStatus&)> failed;
    };
    FileSystem& fs_;
    std::vector<Pending> pending_;
};

}  // namespace tovik
