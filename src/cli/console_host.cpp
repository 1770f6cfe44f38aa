#include "cli/console_host.h"

#include <termios.h>
#include <unistd.h>

#include "cli/read_stream_line.h"

namespace tovik {

bool isTerminal(std::FILE* stream) {
    return ::isatty(::fileno(stream));
}

bool terminalTakesEscapes(std::FILE* stream) {
    return isTerminal(stream);
}

std::optional<std::string> readAnswerLine(std::FILE* in, std::FILE* err) {
    const int fd = ::fileno(in);
    termios saved{};
    const bool terminal = ::isatty(fd) && ::tcgetattr(fd, &saved) == 0;
    if (terminal) {
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        ::tcsetattr(fd, TCSAFLUSH, &quiet);
    }
    std::optional<std::string> line = readStreamLine(in);
    if (terminal) {
        ::tcsetattr(fd, TCSAFLUSH, &saved);
        std::fputc('\n', err);
    }
    return line;
}

}  // namespace tovik
