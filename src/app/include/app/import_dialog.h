// The Qt dialog of "Dossier" → "Importer un historique de navigateur…".
#pragma once

#include <QWidget>

#include "presenter/import_command.h"

namespace tovik {

class QtImportDialog final : public ImportDialog {
public:
    explicit QtImportDialog(QWidget* parent) : parent_(parent) {}
    std::optional<ImportRequest> ask(const std::vector<BrowserProfile>& found) override;
    bool confirm(std::string_view text, std::string_view title) override;

private:
    QWidget* parent_;
};

}  // namespace tovik
