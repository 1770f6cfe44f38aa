// What an analysis running on a worker thread talks to: the boxes, the progress window and the
// report area, each call carried over to the window thread, where widgets live. A box asked for
// by the run blocks the run until the operator answers it, so the boxes come in the same order
// as on one thread.
#pragma once

#include "platform/dialogs.h"
#include "platform/progress_view.h"
#include "trace/result_panel.h"

namespace tovik {

class GuiThreadDialogs final : public Dialogs {
public:
    explicit GuiThreadDialogs(Dialogs& onGuiThread) : gui_(onGuiThread) {}
    void message(std::string_view text, Icon icon, std::string_view title) override;
    std::optional<std::string> input(std::string_view prompt, std::string_view title,
                                     std::string_view proposed) override;
    void beep() override;
    std::string saveFile(const SaveFileRequest& request) override;
    std::string chooseFolder(std::string_view prompt) override;
    void setBusy(bool busy) override;

private:
    Dialogs& gui_;
};

class GuiThreadProgress final : public ProgressView {
public:
    explicit GuiThreadProgress(ProgressView& onGuiThread) : gui_(onGuiThread) {}
    void open() override;
    void setComment(std::string_view text) override;
    void setValue(int percent) override;
    // The window thread handles its events all along: nothing to let through.
    void processEvents() override {}
    void close() override;

private:
    ProgressView& gui_;
};

class GuiThreadPanel final : public ResultPanel {
public:
    explicit GuiThreadPanel(ResultPanel& onGuiThread) : gui_(onGuiThread) {}
    void postReportBlock(const std::string& s) override;

private:
    ResultPanel& gui_;
};

}  // namespace tovik
