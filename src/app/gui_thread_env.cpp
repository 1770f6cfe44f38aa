#include "app/gui_thread_env.h"

#include <QCoreApplication>
#include <QThread>

namespace tovik {

namespace {

// Runs `call` on the window thread and waits for it; at once when already there.
template <typename Call>
void onGuiThread(Call&& call) {
    QCoreApplication* app = QCoreApplication::instance();
    if (QThread::currentThread() == app->thread()) {
        call();
        return;
    }
    QMetaObject::invokeMethod(app, std::forward<Call>(call), Qt::BlockingQueuedConnection);
}

// Runs `call` on the window thread later, in the order of the calls; the run does not wait for a
// repaint of the bar.
template <typename Call>
void laterOnGuiThread(Call&& call) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::forward<Call>(call),
                              Qt::QueuedConnection);
}

}  // namespace

void GuiThreadDialogs::message(std::string_view text, Icon icon, std::string_view title) {
    onGuiThread([&] { gui_.message(text, icon, title); });
}

std::optional<std::string> GuiThreadDialogs::input(std::string_view prompt, std::string_view title,
                                                   std::string_view proposed) {
    std::optional<std::string> answer;
    onGuiThread([&] { answer = gui_.input(prompt, title, proposed); });
    return answer;
}

void GuiThreadDialogs::beep() {
    onGuiThread([&] { gui_.beep(); });
}

std::string GuiThreadDialogs::saveFile(const SaveFileRequest& request) {
    std::string path;
    onGuiThread([&] { path = gui_.saveFile(request); });
    return path;
}

std::string GuiThreadDialogs::chooseFolder(std::string_view prompt) {
    std::string path;
    onGuiThread([&] { path = gui_.chooseFolder(prompt); });
    return path;
}

void GuiThreadDialogs::setBusy(bool busy) {
    onGuiThread([&] { gui_.setBusy(busy); });
}

void GuiThreadProgress::open() {
    onGuiThread([&] { gui_.open(); });
}

void GuiThreadProgress::setComment(std::string_view text) {
    // The window's own view outlives the run; this proxy may not outlive the queued call.
    laterOnGuiThread([gui = &gui_, copy = std::string(text)] { gui->setComment(copy); });
}

void GuiThreadProgress::setValue(int percent) {
    laterOnGuiThread([gui = &gui_, percent] { gui->setValue(percent); });
}

void GuiThreadProgress::close() {
    onGuiThread([&] { gui_.close(); });
}

void GuiThreadPanel::postReportBlock(const std::string& s) {
    onGuiThread([&] { gui_.postReportBlock(s); });
}

}  // namespace tovik
