#include "winapp/win_dialogs.h"

#include <commdlg.h>
#include <shobjidl.h>

#include <vector>

#include "text/app_title.h"
#include "text/cp1252.h"
#include "text/paths.h"
#include "winapp/input_box.h"
#include "winapp/win_text.h"

namespace tovik {

namespace {

std::wstring titleOrAppTitle(std::string_view title) {
    return toWide(title.empty() ? kAppTitle : title);
}

UINT boxIcon(Icon icon) {
    switch (icon) {
        case Icon::Information:
            return MB_ICONINFORMATION;
        case Icon::Warning:
            return MB_ICONWARNING;
        case Icon::Error:
            return MB_ICONERROR;
        case Icon::None:
            break;
    }
    return 0;
}

// "Fichiers csv (*.csv)" already names its pattern; a bare description gets it appended.
std::wstring filterDescription(const SaveFileRequest& request) {
    std::wstring description = toWide(request.filterDescription);
    const std::wstring pattern = toWide(request.filterPattern);
    if (pattern.empty() || description.find(pattern) != std::wstring::npos) return description;
    return description + L" (" + pattern + L")";
}

// Releases a COM interface when it goes out of scope.
template <typename T>
struct ComPtr {
    T* p = nullptr;
    ~ComPtr() {
        if (p) p->Release();
    }
    T* operator->() const { return p; }
};

}  // namespace

HWND WinDialogs::boxOwner() const {
    // An owned window always stays above its owner, and above every window its owner is above.
    if (progress_ && progress_->window() && ::IsWindowVisible(progress_->window()))
        return progress_->window();
    return owner_;
}

void WinDialogs::afterBox(HWND owner) const {
    if (owner != owner_ && owner_ && ::IsWindow(owner_)) ::SetActiveWindow(owner_);
}

void WinDialogs::message(std::string_view text, Icon icon, std::string_view title) {
    const HWND owner = boxOwner();
    ::MessageBoxW(owner, toWide(shownPaths(text)).c_str(), titleOrAppTitle(title).c_str(),
                  MB_OK | boxIcon(icon));
    afterBox(owner);
}

std::optional<std::string> WinDialogs::input(std::string_view prompt, std::string_view title,
                                             std::string_view proposed) {
    const HWND owner = boxOwner();
    auto answer =
        showInputBox(owner, withCrLf(toWide(prompt)), titleOrAppTitle(title), toWide(proposed));
    afterBox(owner);
    if (!answer) return std::nullopt;
    // A character the code page lacks cannot be part of any access code: it stays a mismatch.
    return fromWide(*answer).value_or(std::string("?"));
}

void WinDialogs::beep() {
    ::MessageBeep(MB_OK);
}

std::string WinDialogs::saveFile(const SaveFileRequest& request) {
    if (nextSave_) {
        std::wstring path = std::move(*nextSave_);
        nextSave_.reset();
        return pathFromDialog(path);
    }
    const std::wstring description = filterDescription(request);
    const std::wstring pattern = toWide(request.filterPattern);
    std::wstring filter = description + L'\0' + pattern + L'\0' + L'\0';
    const std::wstring folder = toWide(request.initialFolder);
    // Long paths: the dialog may answer with more than MAX_PATH characters.
    std::vector<wchar_t> file(32768, L'\0');
    const std::wstring proposed = toWide(request.proposedName);
    proposed.copy(file.data(), std::min(proposed.size(), file.size() - 1));
    // The one filter's extension is added to a name typed without one, before the overwrite
    // question.
    std::wstring extension;
    if (pattern.size() > 2 && pattern.compare(0, 2, L"*.") == 0) extension = pattern.substr(2);

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = boxOwner();
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(file.size());
    dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    dialog.lpstrTitle = L"Enregistrer sous";
    dialog.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
    dialog.Flags =
        OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    const bool chosen = ::GetSaveFileNameW(&dialog) != 0;
    afterBox(dialog.hwndOwner);
    if (!chosen) return {};
    return pathFromDialog(file.data());
}

std::string WinDialogs::chooseFolder(std::string_view prompt) {
    ComPtr<IFileOpenDialog> dialog;
    if (FAILED(::CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER,
                                  IID_PPV_ARGS(&dialog.p))))
        return {};
    FILEOPENDIALOGOPTIONS options = 0;
    dialog->GetOptions(&options);
    dialog->SetOptions(options | FOS_PICKFOLDERS | FOS_FORCEFILESYSTEM | FOS_PATHMUSTEXIST);
    dialog->SetTitle(toWide(prompt).c_str());
    const HWND owner = boxOwner();
    const HRESULT shown = dialog->Show(owner);
    afterBox(owner);
    if (FAILED(shown)) return {};
    ComPtr<IShellItem> item;
    if (FAILED(dialog->GetResult(&item.p))) return {};
    PWSTR path = nullptr;
    if (FAILED(item->GetDisplayName(SIGDN_FILESYSPATH, &path))) return {};
    const std::wstring folder(path);
    ::CoTaskMemFree(path);
    if (folder.empty()) return {};
    return pathFromDialog(folder);
}

void WinDialogs::setBusy(bool busy) {
    if (busy)
        ++busyDepth_;
    else if (busyDepth_ > 0)
        --busyDepth_;
    POINT cursor;
    // The pointer changes at once, not at its next move.
    if (::GetCursorPos(&cursor)) ::SetCursorPos(cursor.x, cursor.y);
}

std::string WinDialogs::pathFromDialog(const std::wstring& path) {
    if (auto text = fromWide(path)) return *text;
    // Shown from here: the path itself cannot travel as a Windows-1252 text.
    const std::wstring text =
        toWide("Ce chemin contient un caractère que le programme ne sait pas traiter :"_cp) +
        L"\n" + path;
    const HWND owner = boxOwner();
    ::MessageBoxW(owner, text.c_str(), toWide(kAppTitle).c_str(), MB_OK | MB_ICONWARNING);
    afterBox(owner);
    return {};
}

}  // namespace tovik
