#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cli/host_folders.h"
#include "cli/run_cli.h"
#include "platform/wide_text.h"

namespace {

// Bytes go out as written: "\n" stays "\n" (text mode would make the report's CR LF a
// CR CR LF), and the console shows them as UTF-8.
void prepareConsole() {
    ::SetConsoleOutputCP(CP_UTF8);
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
    ::_setmode(::_fileno(stdin), _O_BINARY);
}

}  // namespace

// The arguments come as UTF-16, whatever the ANSI code page; they are turned into UTF-8 once,
// like the arguments of the other hosts. A lone surrogate becomes U+FFFD, which Windows-1252
// lacks: a usage error, as for any character it lacks.
int wmain(int argc, wchar_t** argv) {
    prepareConsole();
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.push_back(tovik::narrow(argv[i]).value_or(std::string("\xEF\xBF\xBD")));
    return tovik::runCli(args, tovik::executableFolder(), stdout, stderr, stdin);
}
