// A folder a command writes whole files into (the users an import writes, the tables an export
// writes): made when missing, then held, so that the files go where the check looked whatever
// happens to the name afterwards; each file written aside and put in its target's place whole.
// Every failure is told in a box of the command's own.
#pragma once

#include <string>
#include <string_view>

#include "platform/env.h"
#include "platform/file_system.h"

namespace tovik {

// The command's words in its boxes.
struct OutputBoxes {
    std::string_view writer;       // who writes no file into a link: "l'import", "l'export"
    std::string_view writeFailed;  // the box of a failed write, up to the file's name
    std::string_view title;
};

// False after a box when the folder is a link (the files would land wherever whoever planted it
// wanted) or cannot be made.
bool holdOutputFolder(Env& env, HeldFileSystem& held, const std::string& folder,
                      const OutputBoxes& boxes);

// `bytes` written whole to `path` through `fs`; false after a box naming the cause.
bool writeOutputFile(Env& env, FileSystem& fs, const std::string& path, std::string_view bytes,
                     const OutputBoxes& boxes);

}  // namespace tovik
