// What the file dialogs show of each file, written the French way whatever the desktop's language:
// Qt's file model takes its type names ("Folder") from untranslated texts and its sizes and dates
// from the system's locale. Set on a dialog with QFileDialog::setProxyModel.
#pragma once

#include <QDateTime>
#include <QIdentityProxyModel>

namespace tovik {

class FrenchFileModel : public QIdentityProxyModel {
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // "Dossier", "Fichier CSV", "Fichier".
    static QString typeText(bool folder, const QString& suffix);
    // "512 octets", "12,5 Ko", "3,2 Mo".
    static QString sizeText(qint64 bytes);
    // "04/11/2026 09:00".
    static QString dateText(const QDateTime& when);
};

}  // namespace tovik
