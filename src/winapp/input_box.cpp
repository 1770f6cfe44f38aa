#include "winapp/input_box.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tovik {

namespace {

constexpr int kPromptId = 100;
constexpr int kAnswerId = 101;
// The predefined classes of a dialog template, by their atoms.
constexpr WORD kButtonClass = 0x0080;
constexpr WORD kEditClass = 0x0081;
constexpr WORD kStaticClass = 0x0082;

// A dialog template built in memory: WORDs, with DWORD alignment before each control.
class DialogTemplate {
public:
    void dword(DWORD value) {
        words_.push_back(LOWORD(value));
        words_.push_back(HIWORD(value));
    }
    void word(WORD value) { words_.push_back(value); }
    void text(const wchar_t* value) {
        for (; *value; ++value) words_.push_back(static_cast<WORD>(*value));
        words_.push_back(0);
    }
    void align() {
        if (words_.size() % 2) words_.push_back(0);
    }
    void control(DWORD style, short x, short y, short cx, short cy, WORD id, WORD windowClass,
                 const wchar_t* caption) {
        align();
        dword(style | WS_CHILD | WS_VISIBLE);
        dword(0);
        for (short value : {x, y, cx, cy}) word(static_cast<WORD>(value));
        word(id);
        word(0xFFFF);
        word(windowClass);
        text(caption);
        word(0);  // no creation data
    }
    const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

private:
    std::vector<WORD> words_;
};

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
    const short promptHeight = static_cast<short>(lines * 9);
    const short answerY = static_cast<short>(10 + promptHeight);
    const short buttonY = static_cast<short>(answerY + 22);

    DialogTemplate dialog;
    dialog.dword(DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU);
    dialog.dword(0);
    dialog.word(4);
    for (short value : {short(0), short(0), short(230), short(buttonY + 21)})
        dialog.word(static_cast<WORD>(value));
    dialog.word(0);  // no menu
    dialog.word(0);  // the dialog class
    dialog.text(L"");
    dialog.word(8);
    dialog.text(L"MS Shell Dlg");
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
