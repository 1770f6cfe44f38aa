// Message boxes, input boxes, the beep and the two file dialogs, as the logic asks for them.
// Texts are Windows-1252; lines inside a text are separated by CR LF (a lone LF also breaks).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tovik {

enum class Icon { None, Information, Warning, Error };

// What the analysis command asks of the save-file dialog.
struct SaveFileRequest {
    std::string initialFolder;
    std::string proposedName;
    std::string filterDescription;  // "Fichiers csv (*.csv)"
    std::string filterPattern;      // "*.csv"
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A modal box with an OK button. An empty title stands for the application title.
    virtual void message(std::string_view text, Icon icon = Icon::None,
                         std::string_view title = {}) = 0;
    // The answer, or nullopt when the operator cancels.
    virtual std::optional<std::string> input(std::string_view prompt, std::string_view title,
                                             std::string_view proposed) = 0;
    virtual void beep() = 0;
    // Full path chosen (the dialog confirms an overwrite itself); empty on cancel or failure.
    virtual std::string saveFile(const SaveFileRequest& request) = 0;
    // Full path of a file-system folder; empty on cancel.
    virtual std::string chooseFolder(std::string_view prompt) = 0;
    // Hourglass pointer while a run goes on.
    virtual void setBusy(bool busy) = 0;
};

}  // namespace tovik
