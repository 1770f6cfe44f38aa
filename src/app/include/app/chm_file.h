// A compiled help file (.chm) opened read-only through chmlib: its internal files by path, and the
// contents file and home page its #SYSTEM file names.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>

struct chmFile;

namespace tovik {

class ChmFile {
public:
    // `nativePath` as the operating system takes it. isOpen() says whether it could be read.
    explicit ChmFile(const std::string& nativePath);
    ~ChmFile();
    ChmFile(const ChmFile&) = delete;
    ChmFile& operator=(const ChmFile&) = delete;

    bool isOpen() const { return handle_ != nullptr; }
    // The bytes of an internal file ("/index.html" or "index.html"); nothing when absent.
    std::optional<QByteArray> read(const QString& path) const;
    // The internal path of the table of contents (.hhc); empty when the file has none.
    QString contentsPath() const { return contentsPath_; }
    // The internal path of the page the file opens at.
    QString homePath() const { return homePath_; }

private:
    void readSystemFile();

    chmFile* handle_ = nullptr;
    QString contentsPath_;
    QString homePath_;
};

}  // namespace tovik
