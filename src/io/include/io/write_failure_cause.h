// The line that a message about a failed write gains when the cause is known.
#pragma once

#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace tovik {

// CR LF and one French line naming the cause (disk full, read-only, access refused, a link or
// special file, or a folder, where a file was expected); empty when the cause is not known. `file`
// is the file as the message names it.
std::string writeFailureCause(FsStatus status, std::string_view file);

}  // namespace tovik
