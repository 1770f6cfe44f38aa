// Runs the whole of tovik-at-cli in the test's process, with standard input empty and both
// outputs captured.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "cli/run_cli.h"

namespace tovik::testing {

struct CliOutcome {
    int exit;
    std::string out, err;
};

inline std::string readAndClose(std::FILE* f) {
    std::rewind(f);
    std::string s;
    for (int c = std::fgetc(f); c != EOF; c = std::fgetc(f)) s += static_cast<char>(c);
    std::fclose(f);
    return s;
}

inline CliOutcome runCliCaptured(const std::vector<std::string>& args,
                                 const std::string& executableFolder) {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    std::FILE* in = std::tmpfile();
    int exit = runCli(args, executableFolder, out, err, in);
    std::fclose(in);
    return {exit, readAndClose(out), readAndClose(err)};
}

}  // namespace tovik::testing
