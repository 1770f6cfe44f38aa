#include "app/chm_file.h"

#include <chm_lib.h>

#include <cstdint>

#include "app/qt_text.h"

namespace tovik {

namespace {

QString internalPath(const QString& path) {
    return path.startsWith(u'/') ? path : QLatin1Char('/') + path;
}

// The strings of #SYSTEM are Windows-1252 (the compiler's code page) and end with a NUL.
QString systemString(const QByteArray& bytes) {
    const qsizetype end = bytes.indexOf('\0');
    const QByteArray text = end < 0 ? bytes : bytes.left(end);
    return toQString(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}

struct FirstWithSuffix {
    QString suffix;
    QString found;
};

int findFirstWithSuffix(chmFile*, chmUnitInfo* unit, void* context) {
    auto* search = static_cast<FirstWithSuffix*>(context);
    const QString path = QString::fromUtf8(unit->path);
    if (path.endsWith(search->suffix, Qt::CaseInsensitive)) {
        search->found = path;
        return CHM_ENUMERATOR_SUCCESS;
    }
    return CHM_ENUMERATOR_CONTINUE;
}

}  // namespace

ChmFile::ChmFile(const std::string& nativePath) : handle_(chm_open(nativePath.c_str())) {
    if (!handle_) return;
    readSystemFile();
    if (contentsPath_.isEmpty()) {
        FirstWithSuffix search{QStringLiteral(".hhc"), {}};
        chm_enumerate(handle_, CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES, findFirstWithSuffix,
                      &search);
        contentsPath_ = search.found;
    }
    if (homePath_.isEmpty()) homePath_ = QStringLiteral("/index.html");
}

ChmFile::~ChmFile() {
    if (handle_) chm_close(handle_);
}

std::optional<QByteArray> ChmFile::read(const QString& path) const {
    if (!handle_) return std::nullopt;
    chmUnitInfo unit{};
    const QByteArray name = internalPath(path).toUtf8();
    if (chm_resolve_object(handle_, name.constData(), &unit) != CHM_RESOLVE_SUCCESS)
        return std::nullopt;
    // A help file is small; a length past what a QByteArray holds is a damaged file.
    if (unit.length > static_cast<LONGUINT64>(INT32_MAX)) return std::nullopt;
    QByteArray bytes(static_cast<qsizetype>(unit.length), Qt::Uninitialized);
    const LONGINT64 got =
        chm_retrieve_object(handle_, &unit, reinterpret_cast<unsigned char*>(bytes.data()), 0,
                            static_cast<LONGINT64>(unit.length));
    if (got < 0) return std::nullopt;
    bytes.truncate(static_cast<qsizetype>(got));
    return bytes;
}

// #SYSTEM: a 4-byte version, then records of a 2-byte code, a 2-byte length and the data
// (little-endian). Code 0 names the contents file, code 2 the home page.
void ChmFile::readSystemFile() {
    const std::optional<QByteArray> system = read(QStringLiteral("/#SYSTEM"));
    if (!system) return;
    const auto word = [&](qsizetype at) {
        return static_cast<unsigned>(static_cast<unsigned char>((*system)[at])) |
               static_cast<unsigned>(static_cast<unsigned char>((*system)[at + 1])) << 8;
    };
    qsizetype at = 4;
    while (at + 4 <= system->size()) {
        const unsigned code = word(at);
        const qsizetype length = word(at + 2);
        at += 4;
        if (at + length > system->size()) break;
        const QString value = systemString(system->mid(at, length));
        if (code == 0 && !value.isEmpty()) contentsPath_ = internalPath(value);
        if (code == 2 && !value.isEmpty()) homePath_ = internalPath(value);
        at += length;
    }
}

}  // namespace tovik
