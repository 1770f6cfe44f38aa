#include "winapp/test_script.h"

#include <cwchar>
#include <fstream>

#include "platform/wide_text.h"

namespace tovik {

namespace {

constexpr wchar_t kClassName[] = L"TovikAtTestScript";
constexpr UINT kTickMilliseconds = 100;
constexpr int kScriptFailed = 3;

}  // namespace

std::optional<TestScript> TestScript::load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::wstring> steps;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        steps.push_back(widen(line));
    }
    return TestScript(std::move(steps));
}

void TestScript::start(WinMainWindow& window, WinDialogs& dialogs) {
    window_ = &window;
    dialogs_ = &dialogs;
    HINSTANCE instance = ::GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = kClassName;
    ::RegisterClassExW(&windowClass);
    timer_ = ::CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance,
                               nullptr);
    ::SetWindowLongPtrW(timer_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    ::SetTimer(timer_, 1, kTickMilliseconds, nullptr);
}

LRESULT CALLBACK TestScript::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER) {
        if (auto* self = reinterpret_cast<TestScript*>(::GetWindowLongPtrW(window, GWLP_USERDATA)))
            self->tick();
        return 0;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

// A box opened by a step runs a loop of its own that brings ticks here too: they wait.
void TestScript::tick() {
    if (playing_ || window_->presenter().running()) return;
    if (next_ >= steps_.size()) {
        ::KillTimer(timer_, 1);
        return;
    }
    playing_ = true;
    bool done = true;
    const bool played = play(steps_[next_], done);
    playing_ = false;
    if (!played) {
        ::KillTimer(timer_, 1);
        ::PostQuitMessage(kScriptFailed);
        return;
    }
    if (done) ++next_;
}

bool TestScript::play(const std::wstring& step, bool& done) {
    const std::size_t space = step.find(L' ');
    const std::wstring verb = step.substr(0, space);
    const std::wstring argument = space == std::wstring::npos ? L"" : step.substr(space + 1);
    if (verb == L"wait-file") {
        done = ::GetFileAttributesW(argument.c_str()) != INVALID_FILE_ATTRIBUTES;
        return true;
    }
    if (const std::optional<bool> played = playOnWindow(verb, argument)) return *played;
    if (verb == L"save") {
        dialogs_->answerNextSave(argument);
        return true;
    }
    if (verb != L"menu") return false;
    // Through the window's own dispatch, as a click in the menu goes.
    static const std::pair<const wchar_t*, MenuCommand> kVerbs[] = {
        {L"global", MenuCommand::GlobalSynthesis},
        {L"per-session", MenuCommand::PerSessionSynthesis},
        {L"timeline", MenuCommand::Timeline},
        {L"quit", MenuCommand::Quit},
        {L"delete-report", MenuCommand::DeleteReport},
        {L"help", MenuCommand::Help},
        {L"about", MenuCommand::About}};
    for (const auto& [name, command] : kVerbs) {
        if (argument != name) continue;
        ::SendMessageW(window_->window(), WM_COMMAND, MAKEWPARAM(menuCommandId(command), 0), 0);
        return true;
    }
    return false;
}

std::optional<bool> TestScript::playOnWindow(const std::wstring& verb,
                                             const std::wstring& argument) {
    MainPresenter& presenter = window_->presenter();
    if (verb == L"touch" || verb == L"lock") {
        // A file locked stays open until the program ends, and the system closes it then.
        HANDLE file = ::CreateFileW(argument.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                    verb == L"touch" ? CREATE_ALWAYS : OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) return false;
        if (verb == L"touch") ::CloseHandle(file);
        return true;
    }
    if (verb == L"user" || verb == L"session") {
        HWND list = verb == L"user" ? window_->userList() : window_->sessionList();
        const LRESULT row = ::SendMessageW(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                           reinterpret_cast<LPARAM>(argument.c_str()));
        if (row == LB_ERR) return false;
        if (verb == L"user") {
            ::SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
            presenter.userClicked();
        } else {
            ::SendMessageW(list, LB_SETSEL, FALSE, -1);
            ::SendMessageW(list, LB_SETSEL, TRUE, row);
            presenter.sessionSelectionChanged();
        }
        return true;
    }
    if (verb == L"all-sessions") {
        ::SendMessageW(window_->sessionList(), LB_SETSEL, TRUE, -1);
        presenter.sessionSelectionChanged();
        return true;
    }
    if (verb == L"size") {
        int width = 0, height = 0;
        if (std::swscanf(argument.c_str(), L"%d %d", &width, &height) != 2) return false;
        ::SetWindowPos(window_->window(), nullptr, 0, 0, width, height,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        return true;
    }
    return std::nullopt;
}

}  // namespace tovik
