// Reading a file of the file system as text: the bridge between the readers of the text layer
// and the files of the platform.
#pragma once

#include <memory>
#include <string_view>

#include "platform/file_system.h"
#include "text/text_reader.h"

namespace tovik {

// Opens a file for reading through a TextReader; null when it cannot be opened (status says
// why).
[[nodiscard]] std::unique_ptr<TextReader> openTextReader(const FileSystem& fs,
                                                         std::string_view path, FsStatus& status);

}  // namespace tovik
