// The boxes and file dialogs of the Windows program: message boxes, the access-code box, the
// save dialog and the folder picker, owned by the main window once it exists, and by the progress
// window while it shows: that one stays above every other window, so a box under it could be
// neither seen nor answered, and the run would wait for it forever.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "platform/dialogs.h"
#include "winapp/progress_window.h"

namespace tovik {

class WinDialogs final : public Dialogs {
public:
    void setOwner(HWND owner) { owner_ = owner; }
    HWND owner() const { return owner_; }
    // The progress window of the runs, whose boxes it owns while it shows.
    void setProgressWindow(const WinProgressView* progress) { progress_ = progress; }
    // The window that owns the next box or dialog.
    HWND boxOwner() const;

    void message(std::string_view text, Icon icon, std::string_view title) override;
    std::optional<std::string> input(std::string_view prompt, std::string_view title,
                                     std::string_view proposed) override;
    void beep() override;
    std::string saveFile(const SaveFileRequest& request) override;
    std::string chooseFolder(std::string_view prompt) override;
    void setBusy(bool busy) override;

    // The wait pointer is wanted while a run goes on.
    bool busy() const { return busyDepth_ > 0; }
    // Scripted test mode: the next save dialog is answered with `path` without being shown.
    void answerNextSave(std::wstring path) { nextSave_ = std::move(path); }

private:
    // The dialog's path as a Windows-1252 text, or a box saying it cannot be one.
    std::string pathFromDialog(const std::wstring& path);

    // After a box of the progress window the main window takes the keyboard back.
    void afterBox(HWND owner) const;

    HWND owner_ = nullptr;
    const WinProgressView* progress_ = nullptr;
    int busyDepth_ = 0;
    std::optional<std::wstring> nextSave_;
};

// Boxes and dialogs owned by another window for as long as this lives: a window of its own (the
// timeline) asks, and its dialogs must not bring the main window in front of it.
class DialogOwnerScope {
public:
    DialogOwnerScope(WinDialogs& dialogs, HWND window)
        : dialogs_(dialogs), previous_(dialogs.owner()) {
        dialogs_.setOwner(window);
    }
    ~DialogOwnerScope() { dialogs_.setOwner(previous_); }
    DialogOwnerScope(const DialogOwnerScope&) = delete;
    DialogOwnerScope& operator=(const DialogOwnerScope&) = delete;

private:
    WinDialogs& dialogs_;
    HWND previous_;
};

}  // namespace tovik
