#include "app/qt_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QMessageBox>
#include <QTreeView>

#include "app/french_file_model.h"
#include "app/qt_text.h"
#include "app/screen_fit.h"
#include "io/local_file_system.h"
#include "text/app_title.h"
#include "text/cp1252.h"
#include "text/paths.h"

namespace tovik {

namespace {

QString titleOrAppTitle(std::string_view title) {
    return toQString(title.empty() ? kAppTitle : title);
}

QMessageBox::Icon boxIcon(Icon icon) {
    switch (icon) {
        case Icon::Information:
            return QMessageBox::Information;
        case Icon::Warning:
            return QMessageBox::Warning;
        case Icon::Error:
            return QMessageBox::Critical;
        case Icon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

// The labels of a file dialog, set by the program so that they are French even where Qt's own
// French translation is missing.
void setFrenchLabels(QFileDialog& dialog, const QString& accept) {
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Regarder dans :"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Nom du fichier :"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Type de fichier :"));
    dialog.setLabelText(QFileDialog::Accept, accept);
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Annuler"));
}

// A box as wide as its title needs: a narrow box would have its title cut by the window manager
// ("Analy… TOVIK"). Room is kept for the frame's buttons.
void widenForTitle(QMessageBox& box) {
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const int wanted = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + 160;
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

// Qt's own dialog, whatever the desktop offers: its texts, sizes and dates follow French rules.
// Wide enough for the columns of type and date to show whole.
void makeFrench(QFileDialog& dialog) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setProxyModel(new FrenchFileModel(&dialog));
    fitOnScreen(dialog, QSize(820, 480), dialog.parentWidget());
    if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = details->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
}

// "Fichiers csv (*.csv)" already names its pattern; a bare description gets it appended.
QString nameFilter(const SaveFileRequest& request) {
    QString description = toQString(request.filterDescription);
    QString pattern = toQString(request.filterPattern);
    if (pattern.isEmpty() || description.contains(pattern)) return description;
    return description + QStringLiteral(" (") + pattern + QLatin1Char(')');
}

}  // namespace

// The window the operator is using (the timeline window when its picture is saved), so that the
// box comes over it and hands it back the keyboard; the main window otherwise.
QWidget* QtDialogs::boxOwner() const {
    QWidget* active = QApplication::activeWindow();
    if (active && active->isVisible() &&
        (active->windowType() == Qt::Window || active->windowType() == Qt::Dialog))
        return active;
    return owner_;
}

void QtDialogs::message(std::string_view text, Icon icon, std::string_view title) {
    QMessageBox box(boxIcon(icon), titleOrAppTitle(title), toDisplayText(shownPaths(text)),
                    QMessageBox::Ok, boxOwner());
    box.setTextFormat(Qt::PlainText);
    widenForTitle(box);
    box.exec();
}

std::optional<std::string> QtDialogs::input(std::string_view prompt, std::string_view title,
                                            std::string_view proposed) {
    // The one input the logic asks for is the access code: what is typed shows as dots.
    QInputDialog dialog(boxOwner());
    dialog.setWindowTitle(titleOrAppTitle(title));
    dialog.setLabelText(toDisplayText(prompt));
    dialog.setTextEchoMode(QLineEdit::Password);
    dialog.setTextValue(toQString(proposed));
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Annuler"));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return fromQString(dialog.textValue());
}

void QtDialogs::beep() {
    QApplication::beep();
}

std::string QtDialogs::saveFile(const SaveFileRequest& request) {
    LocalFileSystem fs;
    QFileDialog dialog(boxOwner(), QStringLiteral("Enregistrer sous"),
                       QString::fromStdString(fs.nativePath(request.initialFolder)));
    makeFrench(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    setFrenchLabels(dialog, QStringLiteral("Enregistrer"));
    dialog.setNameFilter(nameFilter(request));
    // The one filter's extension is added to a name typed without one, before the overwrite check.
    QString pattern = toQString(request.filterPattern);
    if (pattern.startsWith(QStringLiteral("*."))) dialog.setDefaultSuffix(pattern.mid(2));
    dialog.selectFile(toQString(request.proposedName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    // Qt answers with "/" everywhere; Windows paths are shown and joined with "\".
    return pathFromDialog(QDir::toNativeSeparators(dialog.selectedFiles().constFirst()));
}

std::string QtDialogs::chooseFolder(std::string_view prompt) {
    QFileDialog dialog(boxOwner(), toQString(prompt), QDir::rootPath());
    makeFrench(dialog);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    setFrenchLabels(dialog, QStringLiteral("Choisir"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Dossier :"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const QString folder = dialog.selectedFiles().constFirst();
    if (folder.isEmpty()) return {};
    return pathFromDialog(QDir::toNativeSeparators(folder));
}

void QtDialogs::setBusy(bool busy) {
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++busyDepth_;
    } else if (busyDepth_ > 0) {
        QApplication::restoreOverrideCursor();
        --busyDepth_;
    }
}

std::string QtDialogs::pathFromDialog(const QString& path) {
    std::string result;
    if (fromQStringExact(path, result)) return result;
    // Shown from here: the path itself cannot travel as a Windows-1252 text.
    QMessageBox box(QMessageBox::Warning, toQString(kAppTitle),
                    toQString("Ce chemin contient un caractère que le programme ne sait pas "
                              "traiter :"_cp) +
                        QLatin1Char('\n') + path,
                    QMessageBox::Ok, boxOwner());
    box.setTextFormat(Qt::PlainText);
    widenForTitle(box);
    box.exec();
    return {};
}

}  // namespace tovik
