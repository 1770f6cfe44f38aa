#include "cli/console_host.h"

#include <termios.h>
#include <unistd.h>

namespace tovik {

bool isTerminal(std::FILE* stream) {
    return ::isatty(::fileno(stream));
}

bool terminalTakesEscapes(std::FILE* stream) {
    return isTerminal(stream);
}

std::optional<std::string> readAnswerLine(std::FILE* in, std::FILE* err) {
    int fd = ::fileno(in);
    bool terminal = ::isatty(fd);
    termios saved{};
    if (terminal && ::tcgetattr(fd, &saved) == 0) {
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        ::tcsetattr(fd, TCSAFLUSH, &quiet);
    } else {
        terminal = false;
    }
    std::string line;
    bool any = false;
    for (int c = std::fgetc(in); c != EOF; c = std::fgetc(in)) {
        any = true;
        if (c == '\n') break;
        line += static_cast<char>(c);
    }
    if (terminal) {
        ::tcsetattr(fd, TCSAFLUSH, &saved);
        std::fputc('\n', err);
    }
    if (!any) return std::nullopt;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

}  // namespace tovik
