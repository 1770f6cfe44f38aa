#include "winapp/window_thread.h"

#include <exception>
#include <future>
#include <memory>

namespace tovik {

namespace {

// wParam of kCallMessage: whether a thread waits for the call.
constexpr WPARAM kLaterCall = 0;
constexpr WPARAM kWaitedCall = 1;

struct WaitedCall {
    const std::function<void()>& call;
    std::promise<void> done;
};

}  // namespace

WindowThread::WindowThread(HWND window)
    : window_(window), threadId_(::GetWindowThreadProcessId(window, nullptr)) {}

void WindowThread::call(const std::function<void()>& call) const {
    if (onWindowThread()) {
        call();
        return;
    }
    WaitedCall waited{call, {}};
    std::future<void> done = waited.done.get_future();
    if (!::PostMessageW(window_, kCallMessage, kWaitedCall, reinterpret_cast<LPARAM>(&waited)))
        return;
    done.get();
}

void WindowThread::post(std::function<void()> call) const {
    if (onWindowThread()) {
        call();
        return;
    }
    auto later = std::make_unique<std::function<void()>>(std::move(call));
    if (::PostMessageW(window_, kCallMessage, kLaterCall, reinterpret_cast<LPARAM>(later.get())))
        static_cast<void>(later.release());
}

void WindowThread::handleMessage(WPARAM wParam, LPARAM lParam) {
    if (wParam == kWaitedCall) {
        auto* waited = reinterpret_cast<WaitedCall*>(lParam);
        try {
            waited->call();
            waited->done.set_value();
        } catch (...) {
            waited->done.set_exception(std::current_exception());
        }
        return;
    }
    std::unique_ptr<std::function<void()>> later(reinterpret_cast<std::function<void()>*>(lParam));
    (*later)();
}

void WindowThreadDialogs::message(std::string_view text, Icon icon, std::string_view title) {
    thread_.call([&] { gui_.message(text, icon, title); });
}

std::optional<std::string> WindowThreadDialogs::input(std::string_view prompt,
                                                      std::string_view title,
                                                      std::string_view proposed) {
    std::optional<std::string> answer;
    thread_.call([&] { answer = gui_.input(prompt, title, proposed); });
    return answer;
}

void WindowThreadDialogs::beep() {
    thread_.call([&] { gui_.beep(); });
}

std::string WindowThreadDialogs::saveFile(const SaveFileRequest& request) {
    std::string path;
    thread_.call([&] { path = gui_.saveFile(request); });
    return path;
}

std::string WindowThreadDialogs::chooseFolder(std::string_view prompt) {
    std::string path;
    thread_.call([&] { path = gui_.chooseFolder(prompt); });
    return path;
}

void WindowThreadDialogs::setBusy(bool busy) {
    thread_.call([&] { gui_.setBusy(busy); });
}

void WindowThreadProgress::open() {
    thread_.call([&] { gui_.open(); });
}

void WindowThreadProgress::setComment(std::string_view text) {
    // The window's own view outlives the run; this proxy may not outlive the queued call.
    thread_.post([gui = &gui_, copy = std::string(text)] { gui->setComment(copy); });
}

void WindowThreadProgress::setValue(int percent) {
    thread_.post([gui = &gui_, percent] { gui->setValue(percent); });
}

void WindowThreadProgress::close() {
    thread_.call([&] { gui_.close(); });
}

void WindowThreadPanel::postReportBlock(const std::string& s) {
    thread_.call([&] { gui_.postReportBlock(s); });
}

}  // namespace tovik
