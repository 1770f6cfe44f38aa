#include "app/help_browser.h"

#include <QRegularExpression>
#include <QTextDocument>

#include "app/qt_text.h"

namespace tovik {

namespace {

constexpr QLatin1StringView kScheme("chm");

// Help pages are Windows-1252 unless they say otherwise (the help compiler's own code page).
QString decodeText(const QByteArray& bytes) {
    static const QRegularExpression utf8(QStringLiteral(R"(charset\s*=\s*["']?\s*utf-?8)"),
                                         QRegularExpression::CaseInsensitiveOption);
    if (utf8.match(QString::fromLatin1(bytes.left(1024))).hasMatch())
        return QString::fromUtf8(bytes);
    return toQString(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace

HelpBrowser::HelpBrowser(const ChmFile& file, QWidget* parent) : QTextBrowser(parent), file_(file) {
    setOpenLinks(true);
    setOpenExternalLinks(false);
}

QUrl HelpBrowser::pageUrl(const QString& internalPath) {
    // The parser keeps a "#name" of the topic as the fragment.
    return {kScheme + u':' + (internalPath.startsWith(u'/') ? internalPath : u'/' + internalPath)};
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (url.scheme() != kScheme) return {};
    const std::optional<QByteArray> bytes = file_.read(url.path());
    if (!bytes) return {};
    if (type == QTextDocument::HtmlResource || type == QTextDocument::StyleSheetResource)
        return decodeText(*bytes);
    return *bytes;
}

}  // namespace tovik
