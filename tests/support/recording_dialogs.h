// A Dialogs that records every box and answers input boxes and file dialogs from a script.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace tovik::testing {

struct RecordedMessage {
    Icon icon;
    std::string title;  // as given: empty stands for the application title
    std::string text;
};

struct RecordedInput {
    std::string prompt, title, proposed;
};

class RecordingDialogs : public Dialogs {
public:
    void message(std::string_view text, Icon icon, std::string_view title) override;
    std::optional<std::string> input(std::string_view prompt, std::string_view title,
                                     std::string_view proposed) override;
    void beep() override { ++beeps; }
    std::string saveFile(const SaveFileRequest& request) override;
    std::string chooseFolder(std::string_view prompt) override;
    void setBusy(bool busy) override { busyChanges.push_back(busy); }

    std::vector<RecordedMessage> messages;
    std::vector<RecordedInput> inputs;
    std::vector<SaveFileRequest> saveRequests;
    std::vector<std::string> folderPrompts;
    std::vector<bool> busyChanges;
    int beeps = 0;

    // Answers, consumed in order; an exhausted script cancels.
    std::deque<std::optional<std::string>> inputAnswers;
    std::deque<std::string> saveAnswers;
    std::deque<std::string> folderAnswers;
};

}  // namespace tovik::testing
