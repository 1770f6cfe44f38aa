// "Dossier" → "Importer un historique de navigateur…": the dialog's choices, the question before
// an existing user is replaced, and the import itself, whatever toolkit draws the dialog.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "import/browser_profiles.h"
#include "import/import_history.h"
#include "run/program.h"

namespace tovik {

// What the dialog of a windowed program asks; texts are Windows-1252.
class ImportDialog {
public:
    virtual ~ImportDialog() = default;
    // The dialog, with the profiles found offered first (the first one chosen); nullopt when
    // the operator cancels. The request's `replace` is left false.
    virtual std::optional<ImportRequest> ask(const std::vector<BrowserProfile>& found) = 0;
    // A question answered Yes or No.
    virtual bool confirm(std::string_view text, std::string_view title) = 0;
};

// On the window thread: the dialog, then the question when the chosen user exists already. The
// request (its `replace` set when the operator said Yes), or nullopt when cancelled.
std::optional<ImportRequest> askImport(Program& program, ImportDialog& dialog,
                                       const ProfileRoots& roots);

// On a worker: the import of `request` into the users folder. The report (what was read, kept,
// left out, and the files written), or nullopt when refused or failed (a message said why).
std::optional<std::string> runImport(Env& env, const std::string& usersFolder,
                                     const ImportRequest& request);

// Both, one after the other.
std::optional<std::string> runImportCommand(Program& program, ImportDialog& dialog,
                                            const ProfileRoots& roots);

}  // namespace tovik
