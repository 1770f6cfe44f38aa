// Message boxes and input boxes on the console: each box goes to standard error as
// "[ICON] TITLE" followed by its text lines indented by two spaces, in UTF-8. File dialogs answer
// with what the command line gave.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "platform/dialogs.h"

namespace tovik {

class ConsoleDialogs : public Dialogs {
public:
    explicit ConsoleDialogs(std::FILE* err = stderr, std::FILE* in = stdin);

    void message(std::string_view text, Icon icon, std::string_view title) override;
    std::optional<std::string> input(std::string_view prompt, std::string_view title,
                                     std::string_view proposed) override;
    void beep() override;
    std::string saveFile(const SaveFileRequest& request) override;
    std::string chooseFolder(std::string_view prompt) override;
    void setBusy(bool) override {}

    std::FILE* errorStream() const { return err_; }

    // What the save dialog and the folder chooser answer (empty: cancelled).
    std::string saveAnswer;
    std::string folderAnswer;
    // Raised by every box shown with the error icon.
    bool errorShown = false;

private:
    void printBox(std::string_view kind, std::string_view title, std::string_view text);
    std::FILE* err_;
    std::FILE* in_;
};

// The lines of a box text: cut at CR LF, at a lone LF and at a lone CR.
std::string formatBox(std::string_view kind, std::string_view title, std::string_view text);

}  // namespace tovik
