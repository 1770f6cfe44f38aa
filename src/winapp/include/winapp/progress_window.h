// The progress window of a run: no caption, above the other windows, never taking the keyboard
// from them; a band "Analyse en cours", the comment and the bar. Made on first use, destroyed when
// closed.
#pragma once

#include <windows.h>

#include <string>

#include "platform/progress_view.h"

namespace tovik {

class WinProgressView final : public ProgressView {
public:
    ~WinProgressView() override;

    void open() override;
    // A comment written while the window is closed is kept for the next opening.
    void setComment(std::string_view text) override;
    void setValue(int percent) override;
    // Lets the windows repaint and pending messages be handled (a run on the window thread).
    void processEvents() override;
    void close() override;

    HWND window() const { return window_; }

private:
    void create();

    HWND window_ = nullptr;
    HWND header_ = nullptr;
    HWND comment_ = nullptr;
    HWND bar_ = nullptr;
    HFONT headerFont_ = nullptr;
    HFONT commentFont_ = nullptr;
    std::wstring commentText_;
    bool made_ = false;
};

}  // namespace tovik
