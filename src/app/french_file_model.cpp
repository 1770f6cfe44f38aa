#include "app/french_file_model.h"

#include <QFileSystemModel>
#include <QLocale>
#include <array>

namespace tovik {

namespace {

// The columns of QFileSystemModel.
enum Column { kName = 0, kSize = 1, kType = 2, kDate = 3 };

}  // namespace

QVariant FrenchFileModel::data(const QModelIndex& index, int role) const {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files || index.column() == kName)
        return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    const bool folder = files->isDir(source);
    switch (index.column()) {
        case kSize:
            return folder ? QString() : sizeText(files->size(source));
        case kType:
            return typeText(folder, files->fileInfo(source).suffix());
        case kDate:
            return dateText(files->lastModified(source));
        default:
            return QIdentityProxyModel::data(index, role);
    }
}

QString FrenchFileModel::typeText(bool folder, const QString& suffix) {
    if (folder) return QStringLiteral("Dossier");
    if (suffix.isEmpty()) return QStringLiteral("Fichier");
    return QStringLiteral("Fichier ") + suffix.toUpper();
}

QString FrenchFileModel::sizeText(qint64 bytes) {
    const QLocale french(QLocale::French, QLocale::France);
    if (bytes < 1024)
        return french.toString(bytes) +
               (bytes > 1 ? QStringLiteral(" octets") : QStringLiteral(" octet"));
    constexpr std::array<const char*, 4> kUnits = {"Ko", "Mo", "Go", "To"};
    double amount = static_cast<double>(bytes) / 1024.0;
    std::size_t unit = 0;
    while (amount >= 1024.0 && unit + 1 < kUnits.size()) {
        amount /= 1024.0;
        ++unit;
    }
    return french.toString(amount, 'f', amount < 10 ? 1 : 0) + QLatin1Char(' ') +
           QString::fromLatin1(kUnits[unit]);
}

QString FrenchFileModel::dateText(const QDateTime& when) {
    if (!when.isValid()) return {};
    return QLocale(QLocale::French, QLocale::France)
        .toString(when.toLocalTime(), QStringLiteral("dd/MM/yyyy HH:mm"));
}

}  // namespace tovik
