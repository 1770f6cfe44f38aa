#include "cli/console_progress.h"

#include <unistd.h>

#include "text/cp1252.h"

namespace tovik {

ConsoleProgress::ConsoleProgress(std::FILE* err) : err_(err), terminal_(isatty(fileno(err))) {}

void ConsoleProgress::open() {
    shown_ = true;
    comment_ = "Veuillez patienter";
    percent_ = 0;
    draw();
}

void ConsoleProgress::setComment(std::string_view text) {
    // The comment may hold two lines; the console line shows them side by side.
    comment_.clear();
    for (char c : text) {
        if (c == '\r') continue;
        comment_ += c == '\n' ? ' ' : c;
    }
    if (shown_) draw();
}

void ConsoleProgress::setValue(int percent) {
    percent_ = percent;
    if (shown_) draw();
}

void ConsoleProgress::close() {
    if (shown_ && terminal_) {
        std::fputs("\r\033[K", err_);
        std::fflush(err_);
    }
    shown_ = false;
}

void ConsoleProgress::draw() {
    if (!terminal_) return;
    std::fprintf(err_, "\r\033[K[%3d%%] %s", percent_, toUtf8(comment_).c_str());
    std::fflush(err_);
}

}  // namespace tovik
