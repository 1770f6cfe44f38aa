#include "cli/console_progress.h"

#include "cli/console_host.h"
#include "text/cp1252.h"

namespace tovik {

ConsoleProgress::ConsoleProgress(std::FILE* err)
    : err_(err), terminal_(isTerminal(err)), escapes_(terminal_ && terminalTakesEscapes(err)) {}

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
        if (escapes_)
            std::fputs("\r\033[K", err_);
        else
            std::fprintf(err_, "\r%*s\r", static_cast<int>(drawnWidth_), "");
        std::fflush(err_);
    }
    shown_ = false;
}

void ConsoleProgress::draw() {
    if (!terminal_) return;
    char percent[16];
    std::snprintf(percent, sizeof percent, "[%3d%%] ", percent_);
    const std::string line = percent + toUtf8(comment_);
    if (escapes_) {
        std::fprintf(err_, "\r\033[K%s", line.c_str());
    } else {
        // Without escapes the rest of a longer previous line is covered with blanks.
        const std::size_t width = line.size();
        const int blanks = static_cast<int>(drawnWidth_ > width ? drawnWidth_ - width : 0);
        std::fprintf(err_, "\r%s%*s", line.c_str(), blanks, "");
        drawnWidth_ = width;
    }
    std::fflush(err_);
}

}  // namespace tovik
