// Runs an executable as a separate process, with no shell between: its arguments as given, its
// standard input from a text, its outputs captured.
#pragma once

#include <string>
#include <vector>

namespace tovik::testing {

struct ProcessResult {
    int exit = -1;  // -1 when it could not run or did not end by itself
    std::string out, err;
};

// `executable`, `args` and `folder` (the current folder of the process) in UTF-8.
ProcessResult runProcess(const std::string& executable, const std::vector<std::string>& args,
                         const std::string& folder, const std::string& stdinText);

}  // namespace tovik::testing
