// Calls carried from the worker thread of a run to the window thread, through the window's
// message queue, so that every window is touched only by the thread that made it. Waited-for
// calls and later calls go through the same queue, so they run in the order they were made.
#pragma once

#include <windows.h>

#include <functional>

#include "platform/dialogs.h"
#include "platform/progress_view.h"
#include "trace/result_panel.h"

namespace tovik {

class WindowThread {
public:
    // The message the window's procedure hands to handleMessage.
    static constexpr UINT kCallMessage = WM_APP + 1;

    explicit WindowThread(HWND window);

    // Runs `call` on the window thread and waits for it; at once when already there.
    void call(const std::function<void()>& call) const;
    // Runs `call` on the window thread later, in order; does not wait.
    void post(std::function<void()> call) const;

    // In the window procedure, for kCallMessage.
    static void handleMessage(WPARAM wParam, LPARAM lParam);

private:
    bool onWindowThread() const { return ::GetCurrentThreadId() == threadId_; }

    HWND window_;
    DWORD threadId_;
};

// What a run on a worker thread talks to: the boxes, the progress window and the report area,
// each call carried over to the window thread. A box blocks the run until it is answered.
class WindowThreadDialogs final : public Dialogs {
public:
    WindowThreadDialogs(WindowThread thread, Dialogs& gui) : thread_(thread), gui_(gui) {}
    void message(std::string_view text, Icon icon, std::string_view title) override;
    std::optional<std::string> input(std::string_view prompt, std::string_view title,
                                     std::string_view proposed) override;
    void beep() override;
    std::string saveFile(const SaveFileRequest& request) override;
    std::string chooseFolder(std::string_view prompt) override;
    void setBusy(bool busy) override;

private:
    WindowThread thread_;
    Dialogs& gui_;
};

class WindowThreadProgress final : public ProgressView {
public:
    WindowThreadProgress(WindowThread thread, ProgressView& gui) : thread_(thread), gui_(gui) {}
    void open() override;
    // The run does not wait for a repaint of the bar.
    void setComment(std::string_view text) override;
    void setValue(int percent) override;
    // The window thread handles its messages all along: nothing to let through.
    void processEvents() override {}
    void close() override;

private:
    WindowThread thread_;
    ProgressView& gui_;
};

class WindowThreadPanel final : public ResultPanel {
public:
    WindowThreadPanel(WindowThread thread, ResultPanel& gui) : thread_(thread), gui_(gui) {}
    void postReportBlock(const std::string& s) override;

private:
    WindowThread thread_;
    ResultPanel& gui_;
};

}  // namespace tovik
