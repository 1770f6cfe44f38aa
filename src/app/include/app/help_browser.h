// The page side of the help window: a text browser whose pages, style sheets and images are read
// from a compiled help file, so that its links and pictures work without unpacking it.
#pragma once

#include <QTextBrowser>

#include "app/chm_file.h"

namespace tovik {

class HelpBrowser : public QTextBrowser {
    Q_OBJECT

public:
    // Pages are addressed as chm:/<internal path>; `file` must outlive the browser.
    HelpBrowser(const ChmFile& file, QWidget* parent = nullptr);

    static QUrl pageUrl(const QString& internalPath);

    QVariant loadResource(int type, const QUrl& name) override;

private:
    const ChmFile& file_;
};

}  // namespace tovik
