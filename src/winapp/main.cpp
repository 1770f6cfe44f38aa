// tovik-at.exe: the windowed program for Windows, over the same presenter as the Qt program.
#include <windows.h>

#include <commctrl.h>
#include <objbase.h>
#include <shellapi.h>

#include <optional>
#include <string>

#include "io/local_file_system.h"
#include "platform/wide_text.h"
#include "platform/windows_host.h"
#include "presenter/window_texts.h"
#include "run/program_folder.h"
#include "run/start_program.h"
#include "text/app_title.h"
#include "winapp/main_window.h"
#include "winapp/progress_window.h"
#include "winapp/single_instance.h"
#ifdef TOVIK_TEST_SCRIPT
#include "winapp/test_script.h"
#endif
#include "winapp/win_dialogs.h"
#include "winapp/win_text.h"

namespace {

#ifdef TOVIK_TEST_SCRIPT
// The file given after --test-script, when given (tovik-at-scripted.exe, for the tests only).
std::optional<std::wstring> testScriptArgument() {
    int count = 0;
    LPWSTR* arguments = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::optional<std::wstring> file;
    for (int i = 1; arguments && i + 1 < count; ++i)
        if (std::wstring(arguments[i]) == L"--test-script") file = arguments[i + 1];
    ::LocalFree(arguments);
    return file;
}
#endif

// Why the program cannot start from where it is.
std::wstring programFolderProblem(const tovik::ProgramFolderChoice& folder) {
    if (folder.error == tovik::ProgramFolderError::NoEngines)
        return L"Le dossier Moteurs est introuvable à côté de tovik-at.exe, dans :\n" +
               tovik::widen(folder.nativeFolder) +
               L"\n\ntovik-at.exe ne fonctionne pas seul : il a besoin des fichiers de son "
               L"dossier. Extrayez le dossier tovik-at entier du fichier zip (clic droit sur le "
               L"fichier zip, puis « Extraire tout… ») et lancez tovik-at.exe depuis le dossier "
               L"extrait. Pour le lancer depuis le Bureau, placez-y un raccourci vers "
               L"tovik-at.exe plutôt qu'une copie.";
    return L"Le dossier du programme contient un caractère que le programme ne sait pas "
           L"traiter :\n" +
           tovik::widen(folder.nativeFolder);
}

void fatal(const std::wstring& text) {
    ::MessageBoxW(nullptr, text.c_str(), tovik::toWide(tovik::kAppTitle).c_str(),
                  MB_OK | MB_ICONERROR);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
    // The folder picker is a COM object of the shell.
    static_cast<void>(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_PROGRESS_CLASS};
    ::InitCommonControlsEx(&controls);

    tovik::WinDialogs dialogs;
    tovik::LocalFileSystem fs;
    tovik::SystemClock clock;
    tovik::WinProgressView progress;
    dialogs.setProgressWindow(&progress);
    tovik::Program program(tovik::Env{dialogs, fs, clock, progress});

#ifdef TOVIK_TEST_SCRIPT
    std::optional<tovik::TestScript> script;
    if (const auto file = testScriptArgument()) {
        script = tovik::TestScript::load(*file);
        if (!script) return 3;
    }
#endif

    tovik::SingleInstance instance;
    const tovik::ProgramFolderChoice folder = tovik::chooseWindowsProgramFolder(
        fs, {tovik::runningExecutableFolder().value_or(std::string()),
             {},
             tovik::environmentText(L"APPDATA")});
    if (folder.error != tovik::ProgramFolderError::None) {
        fatal(programFolderProblem(folder));
        return 1;
    }
    program.config.programDir = folder.folder.programDir;
    program.helpFolder = folder.folder.helpFolder;
    tovik::prepareProgramFolder(program.env, folder.folder);
    if (!instance.acquired()) {
        dialogs.message(tovik::alreadyRunningText(), tovik::Icon::Information, tovik::kAppTitle);
        return 0;
    }
    // Every box without a title of its own carries kAppTitle (see WinDialogs).
    if (!tovik::startProgram(program)) return 0;

    tovik::WinMainWindow window(program, dialogs);
    if (!window.create(showCommand)) return 1;
    dialogs.setOwner(window.window());
#ifdef TOVIK_TEST_SCRIPT
    if (script) script->start(window, dialogs);
#endif

    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (window.preTranslate(message)) continue;
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    dialogs.setOwner(nullptr);
    ::CoUninitialize();
    return static_cast<int>(message.wParam);
}
