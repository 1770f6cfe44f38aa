#include "winapp/import_dialog.h"

#include <vector>

#include <shobjidl.h>

#include "text/cp1252.h"
#include "winapp/dialog_template.h"
#include "winapp/win_text.h"

namespace tovik {

namespace {

enum FieldId : WORD {
    kBrowserId = 300,
    kProfileId,
    kUserId,
    kSinceId,
    kUntilId,
    kGapId,
    kExcludeId,
    kBrowseProfileId,
    kBrowseExcludeId,
};
struct DialogState {
    const std::vector<BrowserProfile>& found;
    std::optional<ImportRequest> request;
};

std::string fieldText(HWND dialog, int id) {
    HWND item = ::GetDlgItem(dialog, id);
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(item)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        ::GetWindowTextW(item, text.data(), static_cast<int>(text.size()))));
    return fromWide(text).value_or(std::string());
}

// The request the fields make, or the reason they make none (Windows-1252).
std::optional<ImportRequest> readFields(HWND dialog, std::string& why) {
    ImportRequest r;
    r.browser = ::SendDlgItemMessageW(dialog, kBrowserId, CB_GETCURSEL, 0, 0) == 1
                    ? Browser::Firefox
                    : Browser::Chromium;
    r.profile = fieldText(dialog, kProfileId);
    r.user = fieldText(dialog, kUserId);
    if (r.profile.empty())
        why = "Choisir le dossier du profil ou le fichier de l'historique.";
    else if (r.user.empty())
        why = std::string("Donner le nom de l'utilisateur à créer."_cp);
    for (auto [id, date] : {std::pair{kSinceId, &r.since}, std::pair{kUntilId, &r.until}}) {
        const std::string text = fieldText(dialog, id);
        if (text.empty() || !why.empty()) continue;
        *date = parseImportDate(text);
        if (!*date) why = "Date attendue sous la forme AAAA-MM-JJ ou JJ/MM/AAAA : " + text;
    }
    BOOL number = FALSE;
    r.gapMinutes = ::GetDlgItemInt(dialog, kGapId, &number, FALSE);
    if (why.empty() &&
        (!number || r.gapMinutes < kShortestSessionGap || r.gapMinutes > kLongestSessionGap))
        why = "La pause entre deux séances est un nombre de minutes de 1 à 1440."_cp;
    const std::string exclude = fieldText(dialog, kExcludeId);
    if (!exclude.empty()) r.excludeFile = exclude;
    if (!why.empty()) return std::nullopt;
    return r;
}

// A folder (the profile) or a file (the list of domains) chosen in the shell's dialog, written
// into the field; the field is left as it was on cancel.
void browse(HWND dialog, int field, bool folder) {
    IFileOpenDialog* picker = nullptr;
    if (FAILED(::CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER,
                                  IID_PPV_ARGS(&picker))))
        return;
    FILEOPENDIALOGOPTIONS options = 0;
    picker->GetOptions(&options);
    picker->SetOptions(options | FOS_FORCEFILESYSTEM | FOS_PATHMUSTEXIST |
                       (folder ? FOS_PICKFOLDERS : FOS_FILEMUSTEXIST));
    picker->SetTitle(folder ? L"Dossier du profil du navigateur"
                            : toWide("Liste des domaines à exclure"_cp).c_str());
    IShellItem* item = nullptr;
    PWSTR path = nullptr;
    if (SUCCEEDED(picker->Show(dialog)) && SUCCEEDED(picker->GetResult(&item)) &&
        SUCCEEDED(item->GetDisplayName(SIGDN_FILESYSPATH, &path))) {
        ::SetDlgItemTextW(dialog, field, path);
        ::CoTaskMemFree(path);
    }
    if (item) item->Release();
    picker->Release();
}

void initFields(HWND dialog, const std::vector<BrowserProfile>& found) {
    ::SetWindowTextW(dialog, toWide(kImportTitle).c_str());
    HWND browser = ::GetDlgItem(dialog, kBrowserId);
    ::SendMessageW(browser, CB_ADDSTRING, 0,
                   reinterpret_cast<LPARAM>(L"Chromium, Chrome, Edge, Brave, Vivaldi, Opera"));
    ::SendMessageW(browser, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"Firefox"));
    ::SendMessageW(browser, CB_SETCURSEL, 0, 0);
    HWND profile = ::GetDlgItem(dialog, kProfileId);
    for (const BrowserProfile& p : found)
        ::SendMessageW(profile, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(toWide(p.path).c_str()));
    if (!found.empty()) {
        ::SendMessageW(profile, CB_SETCURSEL, 0, 0);
        ::SendMessageW(browser, CB_SETCURSEL, found[0].browser == Browser::Firefox ? 1 : 0, 0);
    }
    ::SetDlgItemInt(dialog, kGapId, 30, FALSE);
}

INT_PTR CALLBACK importProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* state = reinterpret_cast<DialogState*>(::GetWindowLongPtrW(dialog, DWLP_USER));
    if (message == WM_INITDIALOG) {
        ::SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        initFields(dialog, reinterpret_cast<DialogState*>(lParam)->found);
        return TRUE;
    }
    if (message != WM_COMMAND) return FALSE;
    const int id = LOWORD(wParam);
    if (id == kProfileId && HIWORD(wParam) == CBN_SELCHANGE) {
        // A profile found tells its browser.
        const auto index = ::SendDlgItemMessageW(dialog, kProfileId, CB_GETCURSEL, 0, 0);
        if (index >= 0 && static_cast<std::size_t>(index) < state->found.size())
            ::SendDlgItemMessageW(dialog, kBrowserId, CB_SETCURSEL,
                                  state->found[index].browser == Browser::Firefox ? 1 : 0, 0);
    } else if (id == kBrowseProfileId || id == kBrowseExcludeId) {
        browse(dialog, id == kBrowseProfileId ? kProfileId : kExcludeId, id == kBrowseProfileId);
        return TRUE;
    } else if (id == IDOK) {
        std::string why;
        state->request = readFields(dialog, why);
        if (state->request)
            ::EndDialog(dialog, IDOK);
        else
            ::MessageBoxW(dialog, toWide(why).c_str(), toWide(kImportTitle).c_str(),
                          MB_OK | MB_ICONWARNING);
        return TRUE;
    } else if (id == IDCANCEL) {
        ::EndDialog(dialog, IDCANCEL);
        return TRUE;
    }
    return FALSE;
}

DialogTemplate importTemplate() {
    DialogTemplate t;
    t.header(18, 320, 166);
    const std::vector<std::pair<std::string_view, WORD>> rows{
        {"Navigateur :", kBrowserId},
        {"Profil ou historique :", kProfileId},
        {"Utilisateur à créer :"_cp, kUserId},
        {"Du (AAAA-MM-JJ, facultatif) :", kSinceId},
        {"Au (AAAA-MM-JJ, facultatif) :", kUntilId},
        {"Pause entre deux séances (min) :"_cp, kGapId},
        {"Fichier des domaines à exclure :"_cp, kExcludeId},
    };
    short y = 8;
    for (const auto& [label, id] : rows) {
        t.control(SS_LEFT | SS_NOPREFIX, 7, static_cast<short>(y + 2), 110, 9, 0xFFFF, kStaticClass,
                  toWide(label));
        // The profile and the list of domains have a "Parcourir…" button beside them.
        const bool browsed = id == kProfileId || id == kExcludeId;
        const short width = browsed ? 139 : 193;
        if (id == kBrowserId || id == kProfileId)
            t.control((id == kBrowserId ? CBS_DROPDOWNLIST : CBS_DROPDOWN) | CBS_AUTOHSCROLL |
                          WS_VSCROLL | WS_TABSTOP,
                      120, y, width, 100, id, kComboClass, L"");
        else
            t.control(ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | (id == kGapId ? ES_NUMBER : 0), 120,
                      y, width, 13, id, kEditClass, L"");
        if (browsed)
            t.control(BS_PUSHBUTTON | WS_TABSTOP, 263, y, 50, 13,
                      id == kProfileId ? kBrowseProfileId : kBrowseExcludeId, kButtonClass,
                      toWide("Parcourir…"_cp));
        y = static_cast<short>(y + 19);
    }
    t.control(BS_DEFPUSHBUTTON | WS_TABSTOP, 209, 145, 50, 14, IDOK, kButtonClass, L"OK");
    t.control(BS_PUSHBUTTON | WS_TABSTOP, 263, 145, 50, 14, IDCANCEL, kButtonClass, L"Annuler");
    return t;
}

}  // namespace

std::optional<ImportRequest> WinImportDialog::ask(const std::vector<BrowserProfile>& found) {
    const DialogTemplate dialog = importTemplate();
    DialogState state{found, std::nullopt};
    const INT_PTR result =
        ::DialogBoxIndirectParamW(::GetModuleHandleW(nullptr), dialog.get(), owner_, importProc,
                                  reinterpret_cast<LPARAM>(&state));
    if (result != IDOK) return std::nullopt;
    return state.request;
}

bool WinImportDialog::confirm(std::string_view text, std::string_view title) {
    return ::MessageBoxW(owner_, toWide(text).c_str(), toWide(title).c_str(),
                         MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

}  // namespace tovik
