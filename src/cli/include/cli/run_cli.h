#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace tovik {

// The whole of tovik-at-cli: parse, start up, run the command. Returns the exit status.
int runCli(const std::vector<std::string>& args, const std::string& executableFolder,
           std::FILE* out, std::FILE* err, std::FILE* in);

}  // namespace tovik
