// The console as the host gives it: whether a stream is a terminal, what it can draw, and an
// answer read without echo. One source file per host, chosen by the build.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

namespace tovik {

bool isTerminal(std::FILE* stream);

// Whether the terminal of `stream` takes the escape sequences that erase a line (on Windows, once
// its virtual-terminal mode could be set).
bool terminalTakesEscapes(std::FILE* stream);

// One line of the terminal, typed without echo, or of standard input when it is no terminal,
// without its line end; UTF-8. nullopt at the end of the input.
std::optional<std::string> readAnswerLine(std::FILE* in, std::FILE* err);

}  // namespace tovik
