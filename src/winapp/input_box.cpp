#include "winapp/input_box.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "winapp/dialog_template.h"

namespace tovik {

namespace {

constexpr int kPromptId = 100;
constexpr int kAnswerId = 101;
struct InputState {
    const std::wstring& prompt;
    const std::wstring& title;
    const std::wstring& proposed;
    std::wstring answer;
};

std::wstring itemText(HWND dialog, int id) {
    HWND item = ::GetDlgItem(dialog, id);
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(item)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        ::GetWindowTextW(item, text.data(), static_cast<int>(text.size()))));
    return text;
}

INT_PTR CALLBACK inputProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: {
            auto* state = reinterpret_cast<InputState*>(lParam);
            ::SetWindowLongPtrW(dialog, DWLP_USER, lParam);
            ::SetWindowTextW(dialog, state->title.c_str());
            ::SetDlgItemTextW(dialog, kPromptId, state->prompt.c_str());
            ::SetDlgItemTextW(dialog, kAnswerId, state->proposed.c_str());
            HWND answer = ::GetDlgItem(dialog, kAnswerId);
            ::SendMessageW(answer, EM_SETSEL, 0, -1);
            ::SetFocus(answer);
            return FALSE;
        }
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK) {
                auto* state = reinterpret_cast<InputState*>(::GetWindowLongPtrW(dialog, DWLP_USER));
                state->answer = itemText(dialog, kAnswerId);
                ::EndDialog(dialog, IDOK);
                return TRUE;
            }
            if (LOWORD(wParam) == IDCANCEL) {
                ::EndDialog(dialog, IDCANCEL);
                return TRUE;
            }
            break;
        default:
            break;
    }
    return FALSE;
}

}  // namespace

std::optional<std::wstring> showInputBox(HWND owner, const std::wstring& prompt,
                                         const std::wstring& title, const std::wstring& proposed) {
    // The prompt's lines set the height; dialog units, 8 to a line of the 8-point font.
    const auto lines = static_cast<short>(
        std::clamp<std::ptrdiff_t>(std::count(prompt.begin(), prompt.end(), L'\n') + 1, 1, 20));
    const auto promptHeight = static_cast<short>(lines * 9);
    const auto answerY = static_cast<short>(10 + promptHeight);
    const auto buttonY = static_cast<short>(answerY + 22);

    DialogTemplate dialog;
    dialog.header(4, 230, static_cast<short>(buttonY + 21));
    dialog.control(SS_LEFT | SS_NOPREFIX, 7, 7, 216, promptHeight, kPromptId, kStaticClass, L"");
    dialog.control(ES_PASSWORD | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 7, answerY, 216, 14,
                   kAnswerId, kEditClass, L"");
    dialog.control(BS_DEFPUSHBUTTON | WS_TABSTOP, 119, buttonY, 50, 14, IDOK, kButtonClass, L"OK");
    dialog.control(BS_PUSHBUTTON | WS_TABSTOP, 173, buttonY, 50, 14, IDCANCEL, kButtonClass,
                   L"Annuler");

    InputState state{prompt, title, proposed, {}};
    const INT_PTR result =
        ::DialogBoxIndirectParamW(::GetModuleHandleW(nullptr), dialog.get(), owner, inputProc,
                                  reinterpret_cast<LPARAM>(&state));
    if (result != IDOK) return std::nullopt;
    return state.answer;
}

}  // namespace tovik
