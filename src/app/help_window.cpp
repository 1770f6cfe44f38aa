#include "app/help_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QSplitter>
#include <QTreeWidget>

#include "app/help_browser.h"
#include "app/help_contents.h"
#include "app/qt_text.h"
#include "app/screen_fit.h"
#include "text/app_title.h"

namespace tovik {

namespace {

constexpr int kLocalRole = Qt::UserRole;

void addTopics(const std::vector<HelpTopic>& topics, QTreeWidgetItem* parent, QTreeWidget* tree) {
    for (const HelpTopic& topic : topics) {
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
        item->setText(0, topic.name);
        item->setData(0, kLocalRole, topic.local);
        addTopics(topic.children, item, tree);
    }
}

QString samePage(const QUrl& url) {
    return url.adjusted(QUrl::RemoveFragment | QUrl::RemoveQuery).path().toLower();
}

}  // namespace

HelpWindow::HelpWindow(const std::string& nativePath, QWidget* parent)
    : QWidget(parent, Qt::Window), path_(nativePath), file_(std::make_unique<ChmFile>(nativePath)) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Aide - ") + toQString(kAppTitle));
    // Closing the main window ends the program even while the help is open.
    setAttribute(Qt::WA_QuitOnClose, false);

    auto* splitter = new QSplitter(this);
    contentsTree = new QTreeWidget(splitter);
    contentsTree->setObjectName(QStringLiteral("HelpContents"));
    contentsTree->setHeaderHidden(true);
    pageView = new HelpBrowser(*file_, splitter);
    pageView->setObjectName(QStringLiteral("HelpPage"));
    splitter->addWidget(contentsTree);
    splitter->addWidget(pageView);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({280, 560});
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);
    fitOnScreen(*this, QSize(840, 600));

    if (!file_->isOpen()) {
        contentsTree->hide();
        pageView->setPlainText(QStringLiteral("Le fichier d'aide ne peut pas être lu :\n") +
                               QString::fromStdString(nativePath));
        return;
    }
    if (const std::optional<QByteArray> sitemap = file_->read(file_->contentsPath())) {
        addTopics(parseHelpContents(toQString(std::string_view(
                      sitemap->constData(), static_cast<std::size_t>(sitemap->size())))),
                  nullptr, contentsTree);
        contentsTree->expandAll();
    }
    connect(contentsTree, &QTreeWidget::itemActivated, this, &HelpWindow::showTopic);
    connect(contentsTree, &QTreeWidget::itemClicked, this, &HelpWindow::showTopic);
    connect(pageView, &QTextBrowser::sourceChanged, this, &HelpWindow::selectTopicOf);
    showHome();
}

HelpWindow::~HelpWindow() = default;

void HelpWindow::showHome() {
    if (file_->isOpen()) pageView->setSource(HelpBrowser::pageUrl(file_->homePath()));
}

void HelpWindow::showTopic(QTreeWidgetItem* item) {
    const QString local = item ? item->data(0, kLocalRole).toString() : QString();
    if (local.isEmpty()) return;
    const QUrl target = HelpBrowser::pageUrl(local);
    if (target != pageView->source()) pageView->setSource(target);
}

// The tree follows the page that a link opened.
void HelpWindow::selectTopicOf(const QUrl& page) {
    const QString wanted = samePage(page);
    for (QTreeWidgetItemIterator it(contentsTree); *it; ++it) {
        const QString local = (*it)->data(0, kLocalRole).toString();
        if (!local.isEmpty() && samePage(HelpBrowser::pageUrl(local)) == wanted) {
            const QSignalBlocker blocker(contentsTree);
            contentsTree->setCurrentItem(*it);
            return;
        }
    }
}

HelpViewer helpWindowViewer() {
    auto window = std::make_shared<std::unique_ptr<HelpWindow>>();
    return [window](const std::string& nativePath) {
        std::unique_ptr<HelpWindow>& shown = *window;
        if (!shown || shown->filePath() != nativePath) {
            shown = std::make_unique<HelpWindow>(nativePath);
        } else if (!shown->isVisible()) {
            shown->showHome();
        }
        shown->show();
        shown->raise();
        shown->activateWindow();
    };
}

}  // namespace tovik
