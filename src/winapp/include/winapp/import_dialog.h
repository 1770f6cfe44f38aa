// The Windows dialog of "Dossier" → "Importer un historique de navigateur…".
#pragma once

#include <windows.h>

#include "presenter/import_command.h"

namespace tovik {

class WinImportDialog final : public ImportDialog {
public:
    explicit WinImportDialog(HWND owner) : owner_(owner) {}
    std::optional<ImportRequest> ask(const std::vector<BrowserProfile>& found) override;
    bool confirm(std::string_view text, std::string_view title) override;

private:
    HWND owner_;
};

}  // namespace tovik
