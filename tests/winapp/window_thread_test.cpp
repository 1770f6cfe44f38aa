#include "winapp/window_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace tovik {
namespace {

LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WindowThread::kCallMessage) {
        WindowThread::handleMessage(wParam, lParam);
        return 0;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

// A window that only receives messages: no display is needed.
class WindowThreadTest : public ::testing::Test {
protected:
    void SetUp() override {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = procedure;
        windowClass.hInstance = ::GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"TovikWindowThreadTest";
        ::RegisterClassExW(&windowClass);
        window_ = ::CreateWindowExW(0, L"TovikWindowThreadTest", L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                    nullptr, windowClass.hInstance, nullptr);
        ASSERT_NE(window_, nullptr);
    }
    void TearDown() override { ::DestroyWindow(window_); }

    // Handles the window's messages until `work` has run on a worker thread.
    template <typename Work>
    void runOnWorker(Work work) {
        std::atomic<bool> done{false};
        std::thread worker([&] {
            work();
            done = true;
        });
        MSG message;
        while (!done) {
            while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&message);
            ::Sleep(1);
        }
        worker.join();
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&message);
    }

    HWND window_ = nullptr;
};

// Records what the run asked of the progress window, and on which thread.
class RecordingProgress final : public ProgressView {
public:
    void open() override { record("open"); }
    void setComment(std::string_view text) override { record("comment " + std::string(text)); }
    void setValue(int percent) override { record("value " + std::to_string(percent)); }
    void processEvents() override { record("events"); }
    void close() override { record("close"); }

    std::vector<std::string> calls;
    std::vector<DWORD> threads;

private:
    void record(std::string call) {
        calls.push_back(std::move(call));
        threads.push_back(::GetCurrentThreadId());
    }
};

// The calls a run does not wait for (the comment, the bar) and those it waits for (opening,
// closing) reach the window in the order the run made them: a comment must not land after the
// window it was meant for has closed.
TEST_F(WindowThreadTest, ARunsCallsReachTheWindowThreadInTheirOrder) {
    RecordingProgress gui;
    WindowThreadProgress progress(WindowThread(window_), gui);
    runOnWorker([&] {
        progress.open();
        progress.setComment("Lecture des traces");
        progress.setValue(40);
        progress.processEvents();
        progress.setValue(100);
        progress.close();
        progress.setComment("suivant");
        progress.open();
    });
    const std::vector<std::string> expected = {
        "open", "comment Lecture des traces", "value 40", "value 100", "close", "comment suivant",
        "open"};
    EXPECT_EQ(gui.calls, expected);
    for (DWORD thread : gui.threads) EXPECT_EQ(thread, ::GetCurrentThreadId());
}

// A waited-for call brings its answer back to the worker.
TEST_F(WindowThreadTest, AWaitedCallReturnsItsAnswerToTheWorker) {
    WindowThread thread(window_);
    DWORD ranOn = 0;
    int answer = 0;
    runOnWorker([&] {
        thread.call([&] {
            ranOn = ::GetCurrentThreadId();
            answer = 42;
        });
        EXPECT_EQ(answer, 42);
    });
    EXPECT_EQ(ranOn, ::GetCurrentThreadId());
}

// From the window thread itself nothing is queued: the call runs at once, or it would wait for
// itself.
TEST_F(WindowThreadTest, OnTheWindowThreadACallRunsAtOnce) {
    WindowThread thread(window_);
    std::vector<int> calls;
    thread.post([&] { calls.push_back(1); });
    thread.call([&] { calls.push_back(2); });
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace tovik
