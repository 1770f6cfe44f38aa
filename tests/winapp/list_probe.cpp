// Reads a list of tovik-at.exe's main window from outside, as the operator sees it: the window
// is found by its caption, the list by its control identifier, and its items are printed as UTF-8
// lines. Waits up to a minute for the window (a first start of Wine is slow).
//   list_probe users|sessions
#include <windows.h>

#include <cstdio>
#include <string>

#include "text/app_title.h"
#include "winapp/control_ids.h"

namespace {

std::wstring caption() {
    const std::string_view title = tovik::kAppTitle;
    std::wstring wide(title.size(), L'\0');
    const int length = ::MultiByteToWideChar(1252, 0, title.data(), static_cast<int>(title.size()),
                                             wide.data(), static_cast<int>(wide.size()));
    wide.resize(static_cast<std::size_t>(length));
    return wide;
}

void printUtf8(const std::wstring& text) {
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), size,
                          nullptr, nullptr);
    utf8 += '\n';
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2 || (std::wstring(argv[1]) != L"users" && std::wstring(argv[1]) != L"sessions")) {
        std::fputs("usage: list_probe users|sessions\n", stderr);
        return 2;
    }
    const int id = std::wstring(argv[1]) == L"users" ? tovik::winapp::kUserListId
                                                     : tovik::winapp::kSessionListId;
    HWND window = nullptr;
    for (int attempt = 0; attempt < 600 && !window; ++attempt) {
        window = ::FindWindowW(nullptr, caption().c_str());
        if (!window) ::Sleep(100);
    }
    if (!window) {
        std::fputs("list_probe: no window with the program's caption\n", stderr);
        return 1;
    }
    HWND list = ::GetDlgItem(window, id);
    if (!list) {
        std::fputs("list_probe: the window has no such list\n", stderr);
        return 1;
    }
    const LRESULT count = ::SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (LRESULT row = 0; row < count; ++row) {
        std::wstring text(static_cast<std::size_t>(
                              ::SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(row), 0)),
                          L'\0');
        text.resize(static_cast<std::size_t>(::SendMessageW(
            list, LB_GETTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(text.data()))));
        printUtf8(text);
    }
    return 0;
}
