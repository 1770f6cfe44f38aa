#include "winapp/help_viewer.h"

#include <windows.h>

#include "platform/wide_text.h"
#include "text/cp1252.h"

namespace tovik {

namespace {

// HtmlHelpW as hhctrl.ocx exports it; HH_DISPLAY_TOPIC is its command 0.
using HtmlHelpFunction = HWND(WINAPI*)(HWND, LPCWSTR, UINT, DWORD_PTR);
constexpr UINT kDisplayTopic = 0;

HtmlHelpFunction htmlHelp() {
    static const HtmlHelpFunction function = []() -> HtmlHelpFunction {
        HMODULE library = ::LoadLibraryW(L"hhctrl.ocx");
        if (!library) return nullptr;
        return reinterpret_cast<HtmlHelpFunction>(
            reinterpret_cast<void*>(::GetProcAddress(library, "HtmlHelpW")));
    }();
    return function;
}

}  // namespace

HelpShown openHtmlHelp(const std::string& nativePath) {
    const HtmlHelpFunction function = htmlHelp();
    if (!function) return HelpShown::NoViewer;
    const std::wstring path = widen(nativePath);
    // The viewer is a window of its own, not owned by the main window: it stays open beside it.
    if (function(::GetDesktopWindow(), path.c_str(), kDisplayTopic, 0) == nullptr)
        return HelpShown::NotOpened;
    return HelpShown::Shown;
}

std::string helpNotShownText(HelpShown why, const std::string& helpFile) {
    std::string text(why == HelpShown::NoViewer
                         ? "L'aide ne peut pas être affichée : le lecteur d'aide HTML de Windows "
                           "(hhctrl.ocx) est absent de ce système."_cp
                         : "L'aide ne peut pas être affichée : le lecteur d'aide HTML de Windows "
                           "n'a pas pu ouvrir son fichier."_cp);
    text += "\r\n\r\nL'aide est le fichier :\r\n";
    text += helpFile;
    text +=
        "\r\n\r\nPour la lire, ouvrez ce fichier d'un double-clic dans l'Explorateur de fichiers, "
        "ou avec un autre lecteur de fichiers CHM. Si ses pages restent blanches, cliquez le "
        "fichier avec le bouton droit, choisissez Propriétés, cochez « Débloquer » puis "
        "cliquez OK."_cp;
    return text;
}

}  // namespace tovik
