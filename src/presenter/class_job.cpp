#include "presenter/class_job.h"

#include <utility>

#include "text/box_titles.h"
#include "text/cp1252.h"
#include "text/paths.h"
#include "text/text.h"

namespace tovik {

namespace {

// A box can be long: the summary keeps its beginning.
constexpr std::size_t kReasonLength = 200;

// In the window the boxes of every user would pile up: the users in error are kept for the
// closing box.
class KeepUsersInError : public ClassRunListener {
public:
    void userDone(const ClassUserOutcome& outcome) override {
        if (!outcome.analysed) inError.push_back(outcome);
    }
    std::vector<ClassUserOutcome> inError;
};

}  // namespace

ClassJob::ClassJob(const Program& program, std::string overviewFile)
    : settings_(program.settings()),
      values_(program.values()),
      overviewFile_(std::move(overviewFile)) {}

void ClassJob::run(Env env, ResultPanel& panel) {
    Program program(env, settings_, values_);
    KeepUsersInError listener;
    result_ = runClassAnalysis(program, panel, listener, {0, overviewFile_});
    // Without a user the run has said why already.
    if (result_.analysedCount == 0 && listener.inError.empty()) return;
    const Icon icon =
        listener.inError.empty() && result_.overviewWritten ? Icon::Information : Icon::Warning;
    env.dialogs.message(classRunSummary(result_, listener.inError, overviewFile_), icon,
                        kClassTitle);
}

std::string userErrorReason(const ClassUserOutcome& outcome) {
    if (outcome.boxes.empty()) return {};
    const ShownBox* chosen = &outcome.boxes.back();
    for (const auto& box : outcome.boxes)
        if (box.icon == Icon::Error) {
            chosen = &box;
            break;
        }
    std::string line;
    forEachCrLfLine(chosen->text, [&](std::string_view part) {
        part = trimSpaces(part);
        if (part.empty()) return;
        if (!line.empty()) line += ' ';
        line += part;
    });
    if (line.size() > kReasonLength) line = line.substr(0, kReasonLength) + " ...";
    return line;
}

std::string classRunSummary(const ClassRunResult& result,
                            const std::vector<ClassUserOutcome>& inError,
                            const std::string& overviewFile) {
    const int total = result.analysedCount + static_cast<int>(inError.size());
    std::string text = std::to_string(result.analysedCount);
    text += " utilisateur(s) analysé(s) sur "_cp;
    text += std::to_string(total) + ".";
    if (result.overviewWritten) {
        text += "\r\nSynthèse de la classe : "_cp;
        text += shownPaths(overviewFile);
    }
    if (!inError.empty()) {
        text += "\r\n\r\nNon analysé(s) :"_cp;
        for (const auto& user : inError) {
            text += "\r\n" + user.name;
            const std::string reason = userErrorReason(user);
            if (!reason.empty()) text += " : " + reason;
        }
    }
    return text;
}

}  // namespace tovik
