#include <cstdio>
#include <string>
#include <vector>

#include "cli/host_folders.h"
#include "cli/run_cli.h"
#include "platform/memory_reuse.h"

int main(int argc, char** argv) {
    tovik::keepFreedMemoryForReuse();
    std::vector<std::string> args(argv + 1, argv + argc);
    return tovik::runCli(args, tovik::executableFolder(), stdout, stderr, stdin);
}
