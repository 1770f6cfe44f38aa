// The progress window on the console: a line redrawn on standard error, only when standard
// error is a terminal (so that redirected output stays clean); with the terminal's erase-line
// sequence where it takes it, else with a plain carriage return and blanks.
#pragma once

#include <cstdio>
#include <string>

#include "platform/progress_view.h"

namespace tovik {

class ConsoleProgress : public ProgressView {
public:
    explicit ConsoleProgress(std::FILE* err = stderr);
    void open() override;
    void setComment(std::string_view text) override;
    void setValue(int percent) override;
    void processEvents() override {}
    void close() override;

private:
    void draw();
    std::FILE* err_;
    bool terminal_;
    bool escapes_;                // the terminal erases a line on request
    std::size_t drawnWidth_ = 0;  // without escapes: the bytes of the line drawn last
    bool shown_ = false;
    std::string comment_;
    int percent_ = 0;
};

}  // namespace tovik
