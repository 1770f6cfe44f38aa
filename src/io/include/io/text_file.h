// Reading a file of the file system as text: the bridge between the readers of the text layer
// and the files of the platform.
#pragma once

#include <memory>
#include <string_view>

#include "platform/file_system.h"
#include "text/text_reader.h"

namespace tovik {

// Opens a file for reading through a TextReader; no reader when it cannot be opened, and why.
[[nodiscard]] Opened<TextReader> openTextReader(const FileSystem& fs, std::string_view path);

}  // namespace tovik
