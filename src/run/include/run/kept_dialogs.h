// The dialogs of one user's analysis inside a run over many users: its boxes are kept for the
// front end (in the window they would pile up user after user), input boxes and the folder chooser
// are cancelled, and the save dialog answers with the file given, if any.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/silent_dialogs.h"
#include "run/class_run.h"

namespace tovik {

class KeptDialogs : public SilentDialogs {
public:
    KeptDialogs() = default;
    explicit KeptDialogs(std::string savedFile) : savedFile_(std::move(savedFile)) {}

    void message(std::string_view text, Icon icon, std::string_view title) override {
        boxes.push_back({std::string(text), icon, std::string(title)});
        errorShown = errorShown || icon == Icon::Error;
    }
    std::string saveFile(const SaveFileRequest&) override { return savedFile_; }

    std::vector<ShownBox> boxes;
    bool errorShown = false;

private:
    std::string savedFile_;
};

}  // namespace tovik
