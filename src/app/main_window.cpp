#include "app/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFrame>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <thread>

#include "app/app_resources.h"
#include "app/gui_thread_env.h"
#include "app/import_dialog.h"
#include "app/qt_text.h"
#include "text/app_title.h"
#include "text/cp1252.h"

namespace tovik {

MainWindow::MainWindow(Program& program, HelpViewer helpViewer)
    : program_(program), helpViewer_(std::move(helpViewer)), presenter_(program, *this) {
    initAppResources();
    setObjectName(QStringLiteral("FormAnalyse"));
    setWindowTitle(toQString(kAppTitle));
    setWindowIcon(QIcon(QStringLiteral(":/tovik/icon.png")));
    QFont small = font();
    small.setPointSize(8);
    setFont(small);

    buildMenus();
    auto* central = new QWidget(this);
    buildTop(central);
    selectionPanel = new SelectionPanel(central);
    selectionPanel->setObjectName(QStringLiteral("AnalyseUsersListCtl1"));
    selectionPanel->setMinimumSize(twips(6180), twips(4000));
    central->layout()->addWidget(selectionPanel);
    connectPanel();
    setCentralWidget(central);
    resize(twips(6285), twips(7605));

    // F1 wherever the focus is in this window, before the focused control sees the key.
    qApp->installEventFilter(this);

    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y());
    }
    presenter_.init();
    // The operator starts by choosing a user: the keyboard goes to the users list.
    selectionPanel->userList->setFocus();
}

MainWindow::~MainWindow() {
    qApp->removeEventFilter(this);
    if (aboutWindow_) aboutWindow_->close();
}

namespace {

QString latin1Name(std::string_view name) {
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

void MainWindow::buildMenus() {
    for (const Menu& model : kMainMenus) {
        QMenu* menu = menuBar()->addMenu(toQString(model.caption));
        menu->setObjectName(latin1Name(model.name));
        menus.push_back(menu);
        for (const MenuItem& item : model.items) {
            QAction* action = menu->addAction(toQString(item.caption));
            action->setObjectName(latin1Name(item.name));
            connect(action, &QAction::triggered, this,
                    [this, command = item.command] { presenter_.command(command); });
            actions_[item.command] = action;
        }
    }
}

QAction* MainWindow::action(MenuCommand command) const {
    return actions_.at(command);
}

std::unique_ptr<ImportDialog> MainWindow::makeImportDialog() {
    return std::make_unique<QtImportDialog>(this);
}

// The rule along the top of the client area, then the users folder: its label and the box.
void MainWindow::buildTop(QWidget* central) {
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* rule = new QFrame(central);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    layout->addWidget(rule);

    auto* frame = new QWidget(central);
    frame->setObjectName(QStringLiteral("FrameDossier"));
    folderLabel = new QLabel(QStringLiteral("Dossier utilisateurs"), frame);
    folderLabel->setObjectName(QStringLiteral("LabelDossier"));
    folderLabel->move(twips(120), twips(45));
    folderLabel->adjustSize();
    // Typing leaves the shown folder as it is: the box only shows.
    folderBox = new GuardedTextBox(GuardedTextBox::Typing::Refused, frame);
    folderBox->setObjectName(QStringLiteral("Dossier"));
    folderBox->setGeometry(twips(105), folderLabel->geometry().bottom() + 2, twips(6030),
                           twips(525));
    folderBox->setUndoRedoEnabled(false);
    folderBox->setTabChangesFocus(true);
    connect(folderBox, &QPlainTextEdit::textChanged, this,
            [this] { presenter_.folderTextChanged(); });
    frame->setFixedHeight(folderBox->geometry().bottom() + twips(60));
    layout->addWidget(frame);
}

void MainWindow::connectPanel() {
    connect(selectionPanel, &SelectionPanel::userClicked, this,
            [this] { presenter_.userClicked(); });
    connect(selectionPanel, &SelectionPanel::userDoubleClicked, this,
            [this] { presenter_.userDoubleClicked(); });
    connect(selectionPanel->sessionList, &QListWidget::itemSelectionChanged, this,
            [this] { presenter_.sessionSelectionChanged(); });
}

void MainWindow::showFolder(std::string_view text) {
    const QSignalBlocker blocker(folderBox);
    folderBox->setPlainText(toQString(text));
}

namespace {

// The list holds the items given, in their order, none selected and none current; the presenter
// hears nothing of it.
void fillList(QListWidget* list, const std::vector<std::string>& texts) {
    const QSignalBlocker blocker(list);
    list->clear();
    for (const auto& text : texts) list->addItem(toQString(text));
    list->clearSelection();
    list->setCurrentItem(nullptr, QItemSelectionModel::NoUpdate);
}

}  // namespace

void MainWindow::showUsers(const std::vector<std::string>& names) {
    fillList(selectionPanel->userList, names);
}

void MainWindow::showSessions(const std::vector<std::string>& lines) {
    fillList(selectionPanel->sessionList, lines);
}

std::optional<std::size_t> MainWindow::selectedUser() const {
    const auto selected = selectionPanel->userList->selectedItems();
    if (selected.isEmpty()) return std::nullopt;
    return static_cast<std::size_t>(selectionPanel->userList->row(selected.constFirst()));
}

std::vector<std::size_t> MainWindow::selectedSessions() const {
    std::vector<std::size_t> rows;
    const QListWidget* list = selectionPanel->sessionList;
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->isSelected()) rows.push_back(static_cast<std::size_t>(row));
    return rows;
}

void MainWindow::showReport(std::string_view text) {
    selectionPanel->reportBox->clear();
    if (!text.empty()) selectionPanel->reportBox->setPlainText(toDisplayText(text));
}

void MainWindow::appendReport(std::string_view text) {
    QPlainTextEdit* box = selectionPanel->reportBox;
    box->moveCursor(QTextCursor::End);
    box->insertPlainText(toDisplayText(text));
    box->moveCursor(QTextCursor::End);
}

void MainWindow::setMenusEnabled(bool enabled) {
    for (QMenu* menu : menus) menu->menuAction()->setEnabled(enabled);
}

void MainWindow::setListsEnabled(bool enabled) {
    // A list that goes off loses the keyboard: where it was is noted first.
    if (!enabled) focusBeforeRun_ = QApplication::focusWidget();
    selectionPanel->userList->setEnabled(enabled);
    selectionPanel->sessionList->setEnabled(enabled);
}

void MainWindow::setTimelineEnabled(bool enabled) {
    action(MenuCommand::Timeline)->setEnabled(enabled);
}

// The job goes on a worker thread while this thread keeps the windows painted; every box, the
// progress window and the report area are reached through this thread.
void MainWindow::startWork(std::unique_ptr<WorkerJob> job) {
    GuiThreadDialogs dialogs(program_.env.dialogs);
    GuiThreadProgress progress(program_.env.progress);
    GuiThreadPanel panel(presenter_);
    const Env env{dialogs, program_.env.fs, program_.env.clock, progress};

    QEventLoop waiting;
    std::thread worker([&] {
        runWorkerJob(*job, env, panel);
        QMetaObject::invokeMethod(&waiting, &QEventLoop::quit, Qt::QueuedConnection);
    });
    waiting.exec();
    worker.join();
    const TimelineWindow* before = timelineWindow_;
    presenter_.workFinished(std::move(job));
    // A timeline the job opened stays in front of this window; after any other job the boxes of
    // the run have come and gone, and this window takes the keyboard back.
    if (timelineWindow_ == before) activateWindow();
    restoreFocus();
}

// The keyboard goes back where it was in this window, whenever this window has it again.
void MainWindow::restoreFocus() {
    if (focusBeforeRun_ && focusBeforeRun_->isEnabled())
        focusBeforeRun_->setFocus();
    else
        selectionPanel->userList->setFocus();
}

void MainWindow::openTimeline(SessionTimeline timeline, std::string imagePath) {
    timelineWindow_ =
        new TimelineWindow(program_.env, std::move(timeline), std::move(imagePath), this);
    timelineWindow_->show();
    timelineWindow_->raise();
    timelineWindow_->activateWindow();
}

void MainWindow::openAbout() {
    if (!aboutWindow_) aboutWindow_ = new AboutWindow;
    aboutWindow_->show();
    aboutWindow_->raise();
    aboutWindow_->activateWindow();
}

void MainWindow::closeAbout() {
    if (aboutWindow_) aboutWindow_->close();
}

void MainWindow::openHelp(const std::string& nativePath) {
    helpViewer_(nativePath);
}

void MainWindow::closeWindow() {
    close();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == this) {
            presenter_.command(kF1Command);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Coming back to the main window closes the About window.
void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) presenter_.windowActivated();
}

// The window stays while a run goes on: the run still needs it to post its report.
void MainWindow::closeEvent(QCloseEvent* event) {
    if (!presenter_.mayClose()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

}  // namespace tovik
