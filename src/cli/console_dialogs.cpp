#include "cli/console_dialogs.h"

#include "cli/console_host.h"
#include "text/app_title.h"
#include "text/cp1252.h"
#include "text/paths.h"

namespace tovik {

namespace {

std::string_view iconName(Icon icon) {
    switch (icon) {
        case Icon::Information:
            return "information";
        case Icon::Warning:
            return "warning";
        case Icon::Error:
            return "error";
        case Icon::None:
            break;
    }
    return "none";
}

}  // namespace

std::string formatBox(std::string_view kind, std::string_view title, std::string_view text) {
    std::string out = "[" + std::string(kind) + "] " + toUtf8(title.empty() ? kAppTitle : title);
    out += '\n';
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find_first_of("\r\n", start);
        out +=
            "  " + toUtf8(text.substr(start, end == std::string_view::npos ? std::string_view::npos
                                                                           : end - start));
        out += '\n';
        if (end == std::string_view::npos) break;
        start = end + 1;
        if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
    }
    return out;
}

ConsoleDialogs::ConsoleDialogs(std::FILE* err, std::FILE* in) : err_(err), in_(in) {}

void ConsoleDialogs::printBox(std::string_view kind, std::string_view title,
                              std::string_view text) {
    std::fputs(formatBox(kind, title, shownPaths(text)).c_str(), err_);
    std::fflush(err_);
}

void ConsoleDialogs::message(std::string_view text, Icon icon, std::string_view title) {
    if (icon == Icon::Error) errorShown = true;
    printBox(iconName(icon), title, text);
}

std::optional<std::string> ConsoleDialogs::input(std::string_view prompt, std::string_view title,
                                                 std::string_view) {
    printBox("input", title, prompt);
    auto answer = readAnswerLine(in_, err_);
    if (!answer) return std::nullopt;
    std::string cp;
    // A character that Windows-1252 lacks cannot be part of the code: the answer is wrong.
    if (!fromUtf8(*answer, cp)) cp = std::string(1, '\x01');
    return cp;
}

void ConsoleDialogs::beep() {
    if (isTerminal(err_)) {
        std::fputc('\a', err_);
        std::fflush(err_);
    }
}

std::string ConsoleDialogs::saveFile(const SaveFileRequest&) {
    return saveAnswer;
}

std::string ConsoleDialogs::chooseFolder(std::string_view) {
    return folderAnswer;
}

}  // namespace tovik
