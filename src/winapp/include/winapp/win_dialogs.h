// The boxes and file dialogs of the Windows program: message boxes, the access-code box, the
// save dialog and the folder picker, owned by the main window once it exists.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "platform/dialogs.h"

namespace tovik {

class WinDialogs final : public Dialogs {
public:
    void setOwner(HWND owner) { owner_ = owner; }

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

    HWND owner_ = nullptr;
    int busyDepth_ = 0;
    std::optional<std::wstring> nextSave_;
};

}  // namespace tovik
