#include "app/qt_text.h"

#include <QList>

#include "text/cp1252.h"

namespace tovik {

QString toQString(std::string_view cp1252) {
    std::string utf8 = toUtf8(cp1252);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

namespace {

// Converts code point by code point; `strict` stops at the first character the code page lacks.
bool convert(const QString& text, std::string& out, bool strict) {
    out.clear();
    out.reserve(static_cast<std::size_t>(text.size()));
    for (char32_t cp : text.toUcs4()) {
        int byte = cp1252_detail::byteOf(cp);
        if (byte < 0) {
            if (strict) return false;
            byte = '?';
        }
        out += static_cast<char>(byte);
    }
    return true;
}

}  // namespace

std::string fromQString(const QString& text) {
    std::string out;
    convert(text, out, false);
    return out;
}

bool fromQStringExact(const QString& text, std::string& out) {
    return convert(text, out, true);
}

QString toDisplayText(std::string_view cp1252) {
    QString text = toQString(cp1252);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

}  // namespace tovik
