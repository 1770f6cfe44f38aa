// An output written beside its target under a name of its own and put in the target's place in
// one rename once complete: the target is only ever the previous whole file or the new whole one,
// whatever fails, runs at the same time or is killed on the way.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "io/temporary_leftovers.h"
#include "platform/file_system.h"

namespace tovik {

class ReplacingFile {
public:
    ReplacingFile(FileSystem& fs, std::string_view target) : fs_(fs), target_(target) {}
    // One of many files a step writes: the folders are listed once for all of them.
    ReplacingFile(FileSystem& fs, std::string_view target, TemporaryLeftovers& leftovers)
        : fs_(fs), target_(target), leftovers_(&leftovers) {}
    // The temporary file goes unless it took the target's place or was kept.
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Removes what killed runs left for this target, then creates the temporary file (never an
    // existing name, so never through a planted link); no file when it cannot be, and why.
    [[nodiscard]] Opened<OutputFile> create();
    // The complete temporary file, closed by the caller, takes the target's place.
    FsStatus commit();
    // The temporary file stays where it is; its owner removes it.
    void keep() { kept_ = true; }
    // The temporary file took the target's place (renamed by someone else, as a batch does).
    void committed() { created_ = false; }

    const std::string& temporaryPath() const { return temporary_; }
    const std::string& target() const { return target_; }

private:
    FileSystem& fs_;
    std::string target_;
    std::string temporary_;
    TemporaryLeftovers* leftovers_ = nullptr;
    bool created_ = false;
    bool kept_ = false;
};

// `bytes` written whole to `target` through a ReplacingFile: the target is the previous file or
// this one, never a cut one. The status of the first step that failed.
FsStatus writeReplacing(FileSystem& fs, std::string_view target, std::string_view bytes);

// Whether `name` is a temporary name that ReplacingFile gives for a target named `targetName`.
bool isTemporaryNameOf(std::string_view name, std::string_view targetName);

}  // namespace tovik
