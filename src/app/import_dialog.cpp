#include "app/import_dialog.h"

#include <functional>

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>

#include "app/qt_text.h"
#include "text/cp1252.h"

namespace tovik {

namespace {

// The widgets of the dialog, and the request they make.
struct ImportForm {
    QComboBox* browser;
    QComboBox* profile;  // editable: a profile found, or any folder or file
    QLineEdit* user;
    QLineEdit* since;
    QLineEdit* until;
    QSpinBox* gap;
    QLineEdit* exclude;

    // The request, or the reason it cannot be made (Windows-1252).
    std::optional<ImportRequest> request(std::string& why) const {
        ImportRequest r;
        r.browser = browser->currentIndex() == 1 ? Browser::Firefox : Browser::Chromium;
        if (!fromQStringExact(profile->currentText().trimmed(), r.profile) || r.profile.empty()) {
            why = "Choisir le dossier du profil ou le fichier de l'historique.";
            return std::nullopt;
        }
        if (!fromQStringExact(user->text(), r.user) || r.user.empty()) {
            why = std::string("Donner le nom de l'utilisateur à créer."_cp);
            return std::nullopt;
        }
        for (auto [field, date] : {std::pair{since, &r.since}, std::pair{until, &r.until}}) {
            const std::string text = fromQString(field->text().trimmed());
            if (text.empty()) continue;
            *date = parseImportDate(text);
            if (!*date) {
                why = "Date attendue sous la forme AAAA-MM-JJ ou JJ/MM/AAAA : " + text;
                return std::nullopt;
            }
        }
        r.gapMinutes = gap->value();
        const std::string file = fromQString(exclude->text().trimmed());
        if (!file.empty()) r.excludeFile = file;
        return r;
    }
};

QWidget* withBrowseButton(QWidget* field, const std::function<void()>& browse) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(field, 1);
    auto* button = new QPushButton(toQString("Parcourir…"_cp));
    QObject::connect(button, &QPushButton::clicked, browse);
    layout->addWidget(button);
    return row;
}

ImportForm buildForm(QDialog& dialog, QFormLayout* form, const std::vector<BrowserProfile>& found) {
    ImportForm f{new QComboBox, new QComboBox, new QLineEdit, new QLineEdit,
                 new QLineEdit, new QSpinBox,  new QLineEdit};
    const std::pair<QWidget*, const char*> names[] = {
        {f.browser, "Navigateur"}, {f.profile, "Profil"}, {f.user, "Utilisateur"}, {f.since, "Du"},
        {f.until, "Au"},           {f.gap, "Pause"},      {f.exclude, "Exclusion"}};
    for (const auto& [widget, name] : names) widget->setObjectName(QString::fromLatin1(name));
    f.browser->addItems({QStringLiteral("Chromium, Chrome, Edge, Brave, Vivaldi, Opera"),
                         QStringLiteral("Firefox")});
    f.profile->setEditable(true);
    for (const BrowserProfile& p : found)
        f.profile->addItem(toQString(p.label + " : " + p.path), toQString(p.path));
    const auto chooseFound = [f, found](int index) {
        if (index < 0 || index >= static_cast<int>(found.size())) return;
        f.profile->setEditText(toQString(found[static_cast<std::size_t>(index)].path));
        f.browser->setCurrentIndex(found[static_cast<std::size_t>(index)].browser ==
                                   Browser::Firefox);
    };
    QObject::connect(f.profile, qOverload<int>(&QComboBox::activated), chooseFound);
    chooseFound(0);
    f.since->setPlaceholderText(QStringLiteral("AAAA-MM-JJ (facultatif)"));
    f.until->setPlaceholderText(QStringLiteral("AAAA-MM-JJ (facultatif)"));
    f.gap->setRange(kShortestSessionGap, kLongestSessionGap);
    f.gap->setValue(30);
    f.gap->setSuffix(QStringLiteral(" min"));
    form->addRow(toQString("Navigateur :"), f.browser);
    form->addRow(toQString("Profil ou historique :"), withBrowseButton(f.profile, [&dialog, f] {
                     const QString folder = QFileDialog::getExistingDirectory(
                         &dialog, toQString("Dossier du profil du navigateur"));
                     if (!folder.isEmpty()) f.profile->setEditText(folder);
                 }));
    form->addRow(toQString("Utilisateur à créer :"_cp), f.user);
    form->addRow(toQString("Du (premier jour) :"), f.since);
    form->addRow(toQString("Au (dernier jour) :"), f.until);
    form->addRow(toQString("Pause entre deux séances :"_cp), f.gap);
    form->addRow(toQString("Domaines à exclure :"_cp), withBrowseButton(f.exclude, [&dialog, f] {
                     const QString file = QFileDialog::getOpenFileName(
                         &dialog, toQString("Liste des domaines à exclure"_cp));
                     if (!file.isEmpty()) f.exclude->setText(file);
                 }));
    return f;
}

}  // namespace

std::optional<ImportRequest> QtImportDialog::ask(const std::vector<BrowserProfile>& found) {
    QDialog dialog(parent_);
    dialog.setObjectName(QStringLiteral("ImportDialog"));
    dialog.setWindowTitle(toQString(kImportTitle));
    auto* form = new QFormLayout(&dialog);
    const ImportForm fields = buildForm(dialog, form, found);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    form->addRow(buttons);
    std::optional<ImportRequest> request;
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        std::string why;
        request = fields.request(why);
        if (request)
            dialog.accept();
        else
            QMessageBox::warning(&dialog, toQString(kImportTitle), toQString(why));
    });
    dialog.resize(640, dialog.sizeHint().height());
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return request;
}

bool QtImportDialog::confirm(std::string_view text, std::string_view title) {
    return QMessageBox::question(parent_, toQString(title), toQString(text),
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace tovik
