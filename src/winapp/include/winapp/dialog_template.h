// A dialog template built in memory, for the few dialogs the program draws itself (the input box,
// the import dialog): WORDs, with DWORD alignment before each control.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace tovik {

// The predefined classes of a dialog template, by their atoms.
inline constexpr WORD kButtonClass = 0x0080;
inline constexpr WORD kEditClass = 0x0081;
inline constexpr WORD kStaticClass = 0x0082;
inline constexpr WORD kComboClass = 0x0085;

class DialogTemplate {
public:
    // A modal, centred dialog of `controls` controls and that size in dialog units, in the
    // system's dialog font; its caption is set when it starts.
    void header(WORD controls, short width, short height) {
        dword(DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU);
        dword(0);
        word(controls);
        for (short value : {short(0), short(0), width, height}) word(static_cast<WORD>(value));
        word(0);  // no menu
        word(0);  // the dialog class
        text(L"");
        word(8);
        text(L"MS Shell Dlg");
    }
    void control(DWORD style, short x, short y, short cx, short cy, WORD id, WORD windowClass,
                 const std::wstring& caption) {
        if (words_.size() % 2) words_.push_back(0);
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
    void dword(DWORD value) {
        words_.push_back(LOWORD(value));
        words_.push_back(HIWORD(value));
    }
    void word(WORD value) { words_.push_back(value); }
    void text(const std::wstring& value) {
        for (wchar_t c : value) words_.push_back(static_cast<WORD>(c));
        words_.push_back(0);
    }

    std::vector<WORD> words_;
};

}  // namespace tovik
