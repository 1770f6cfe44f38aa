// The folder sections of tovik.ini ([SAVE_PATH_USERS], [PUB_PATH]): a MODE= line, then a
// REPERTOIRE= line, resolved into a folder.
#pragma once

#include <string>
#include <string_view>

#include "config/config.h"

namespace tovik {

// `text` is positioned just after the header. Consumes the MODE= line when it is exactly
// MODE=ABSOLUTE or MODE=RELATIVE, then the REPERTOIRE= line when it follows; the folder loses one
// final backslash and is resolved. config.relativeBasePath becomes the result (empty when the
// folder is not valid). The result is empty when the section is malformed or the folder not valid.
std::string readFolderSection(Config& config, std::string_view& text);

// The folder `folder` of a section whose mode line is `modeLine`, or the empty text when it is not
// valid. ABSOLUTE accepts a drive folder (D:\...), a network path (\\server\...) and the host's
// absolute form (/home/...); RELATIVE resolves \x and ..\x against `relativeBasePath`.
std::string resolveFolder(std::string_view folder, std::string_view modeLine,
                          std::string_view relativeBasePath);

}  // namespace tovik
