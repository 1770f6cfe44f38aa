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
    explicit ReplacementBatch(FileSystem& fs) : fs_(fs), leftovers_(fs) {}
    // Files not committed are removed (each ReplacingFile removes its temporary file).
    ~ReplacementBatch() = default;
    ReplacementBatch(const ReplacementBatch&) = delete;
    ReplacementBatch& operator=(const ReplacementBatch&) = delete;

    // A file for the batch to replace: what killed runs left in its folder is found by one
    // listing for all the files of the batch.
    std::unique_ptr<ReplacingFile> replacing(std::string_view target) {
        return std::make_unique<ReplacingFile>(fs_, target, leftovers_);
    }
    // A complete temporary file, closed; `failed` is told why, if its target cannot be replaced.
    void add(std::unique_ptr<ReplacingFile> file, std::function<void(FsStatus)> failed);
    // Every file in its target's place, in the order they were added.
    void commit();

private:
    struct Pending {
        std::unique_ptr<ReplacingFile> file;
        std::function<void(FsStatus)> failed;
    };
    FileSystem& fs_;
    TemporaryLeftovers leftovers_;
    std::vector<Pending> pending_;
};

}  // namespace tovik
