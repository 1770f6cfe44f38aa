/*
 * Records each dialog request in the public lists and answers input, save and folder requests by
 * taking the front of the matching script queue.
 */
#include "support/recording_dialogs.h"

namespace tovik::testing {

void RecordingDialogs::message(std::string_view text, Icon icon, std::string_view title) {
    messages.push_back({icon, std::string(title), std::string(text)});
}

std::optional<std::string> RecordingDialogs::input(std::string_view prompt, std::string_view title,
                                                   std::string_view proposed) {
    inputs.push_back({std::string(prompt), std::string(title), std::string(proposed)});
    // The request is recorded first either way. An empty script answers input with no value and
    // the file and folder dialogs with an empty string, which the callers take as a cancel.
    if (inputAnswers.empty()) return std::nullopt;
    auto answer = inputAnswers.front();
    inputAnswers.pop_front();
    return answer;
}

std::string RecordingDialogs::saveFile(const SaveFileRequest& request) {
    saveRequests.push_back(request);
    if (saveAnswers.empty()) return {};
    auto answer = saveAnswers.front();
    saveAnswers.pop_front();
    return answer;
}

std::string RecordingDialogs::chooseFolder(std::string_view prompt) {
    folderPrompts.emplace_back(prompt);
    if (folderAnswers.empty()) return {};
    auto answer = folderAnswers.front();
    folderAnswers.pop_front();
    return answer;
}

}  // namespace tovik::testing
