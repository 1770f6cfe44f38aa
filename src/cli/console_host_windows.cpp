#include <io.h>
#include <windows.h>

#include "cli/console_host.h"
#include "cli/read_stream_line.h"
#include "platform/wide_text.h"

namespace tovik {

namespace {

HANDLE handleOf(std::FILE* stream) {
    return reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(stream)));
}

// A pipe or a file has no console mode.
bool consoleMode(std::FILE* stream, DWORD& mode) {
    return ::GetConsoleMode(handleOf(stream), &mode) != 0;
}

// A line typed on the console, with its echo off for the time of the reading.
std::optional<std::wstring> readConsoleLine(HANDLE console, DWORD mode) {
    ::SetConsoleMode(console, (mode | ENABLE_LINE_INPUT | ENABLE_PROCESSED_INPUT) &
                                  ~static_cast<DWORD>(ENABLE_ECHO_INPUT));
    std::wstring line;
    bool any = false;
    for (;;) {
        wchar_t c = 0;
        DWORD got = 0;
        if (!::ReadConsoleW(console, &c, 1, &got, nullptr) || got == 0) break;
        any = true;
        if (c == L'\n') break;
        line += c;
    }
    ::SetConsoleMode(console, mode);
    if (!any) return std::nullopt;
    return line;
}

}  // namespace

bool isTerminal(std::FILE* stream) {
    DWORD mode = 0;
    return consoleMode(stream, mode);
}

bool terminalTakesEscapes(std::FILE* stream) {
    DWORD mode = 0;
    if (!consoleMode(stream, mode)) return false;
    if (mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) return true;
    return ::SetConsoleMode(handleOf(stream), mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}

std::optional<std::string> readAnswerLine(std::FILE* in, std::FILE* err) {
    DWORD mode = 0;
    if (!consoleMode(in, mode)) return readStreamLine(in);
    std::optional<std::wstring> typed = readConsoleLine(handleOf(in), mode);
    std::fputc('\n', err);
    if (!typed) return std::nullopt;
    // A lone surrogate is no character of any code: the answer is wrong, not missing.
    std::string line = narrow(*typed).value_or(std::string("\x01"));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

}  // namespace tovik
