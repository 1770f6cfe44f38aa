// The temporary files that killed runs left beside the targets a step writes, found by listing
// each folder once: a step that writes hundreds of files into one folder would otherwise read the
// whole folder again for every file.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/file_system.h"

namespace tovik {

class TemporaryLeftovers {
public:
    explicit TemporaryLeftovers(FileSystem& fs) : fs_(fs) {}

    // Removes the temporary files of `target` that its folder held when first listed, or that
    // were noted since; one that cannot be removed is tried again for the next file of that name.
    void removeFor(std::string_view target);
    // A temporary file made after the listing: the next file of the same target removes it, as
    // a new listing of the folder would find it.
    void note(std::string_view temporary);

private:
    // Target name → the names of its temporary files.
    using ByTarget = std::unordered_map<std::string, std::vector<std::string>>;
    ByTarget& listed(const std::string& folder);

    FileSystem& fs_;
    std::unordered_map<std::string, ByTarget> folders_;
};

}  // namespace tovik
