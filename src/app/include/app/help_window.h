// The program's own help window: the table of contents of the compiled help file on the left, the
// page on the right. No outside viewer is needed.
#pragma once

#include <QWidget>
#include <memory>
#include <string>

#include "app/chm_file.h"
#include "presenter/help_command.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace tovik {

class HelpBrowser;

class HelpWindow : public QWidget {
    Q_OBJECT

public:
    // Opens the help file (native path) at its home page.
    explicit HelpWindow(const std::string& nativePath, QWidget* parent = nullptr);
    ~HelpWindow() override;

    const std::string& filePath() const { return path_; }
    void showHome();

    QTreeWidget* contentsTree;
    HelpBrowser* pageView;

private:
    void showTopic(QTreeWidgetItem* item);
    void selectTopicOf(const QUrl& page);

    std::string path_;
    std::unique_ptr<ChmFile> file_;
};

// A help viewer that shows the file in one HelpWindow, made on first use and raised after.
HelpViewer helpWindowViewer();

}  // namespace tovik
