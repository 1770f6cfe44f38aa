// A FaultyFileSystem whose reads can also break down part-way: the file opens, gives a number of
// bytes, then reports a read failure (a disk or network drive going away mid-read).
#pragma once

#include <cstddef>
#include <optional>

#include "support/faulty_file_system.h"

namespace tovik::testing {

class ReadBreakingFileSystem : public FaultyFileSystem {
public:
    // Every file opened for reading gives this many bytes, then fails.
    std::optional<std::size_t> readFailsAfter;

    Opened<InputFile> openRead(std::string_view path) const override;
};

}  // namespace tovik::testing
