#include "app/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFrame>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <thread>

#include "app/app_resources.h"
#include "app/gui_thread_env.h"
#include "app/qt_text.h"
#include "config/change_users_folder.h"
#include "run/analysis_command.h"
#include "run/timeline_command.h"
#include "text/app_title.h"
#include "text/cp1252.h"
#include "text/paths.h"
#include "text/text.h"
#include "trace/user.h"

namespace tovik {

namespace {

QMenu* addMenu(QMenuBar* bar, const char* name, std::string_view caption) {
    QMenu* menu = bar->addMenu(toQString(caption));
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

QAction* addItem(QMenu* menu, const char* name, std::string_view caption) {
    QAction* action = menu->addAction(toQString(caption));
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

}  // namespace

MainWindow::MainWindow(Program& program, HelpViewer helpViewer)
    : program_(program), help_(helpFilePath(program), std::move(helpViewer)) {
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
    selectionPanel = new SelectionPanel(program_, central);
    selectionPanel->setObjectName(QStringLiteral("AnalyseUsersListCtl1"));
    selectionPanel->setMinimumSize(twips(6180), twips(4000));
    central->layout()->addWidget(selectionPanel);
    for (QListWidget* list : {selectionPanel->userList, selectionPanel->sessionList})
        connect(list, &QListWidget::itemSelectionChanged, this, &MainWindow::updateTimelineAction);
    updateTimelineAction();
    setCentralWidget(central);
    resize(twips(6285), twips(7605));

    // F1 wherever the focus is in this window, before the focused control sees the key.
    qApp->installEventFilter(this);

    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y());
    }
    init();
    // The operator starts by choosing a user: the keyboard goes to the users list.
    selectionPanel->userList->setFocus();
}

MainWindow::~MainWindow() {
    qApp->removeEventFilter(this);
    if (aboutWindow_) aboutWindow_->close();
}

void MainWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    analysisMenu = addMenu(bar, "MenuAnalyse", "Analyse");
    globalSynthesisAction =
        addItem(analysisMenu, "MenuAnalyseGlobaleSeule", "Synthèse générale"_cp);
    perSessionSynthesisAction = addItem(analysisMenu, "MenuAnalyseGlobaleEtSessions",
                                        "Synthèse générale et par sessions"_cp);
    timelineAction = addItem(analysisMenu, "MenuChronologie", "Chronologie de la session");
    quitAction = addItem(analysisMenu, "MenuQuitter", "Quitter");

    folderMenu = addMenu(bar, "MenuFolder", "Dossier");
    changeFolderAndSaveAction = addItem(folderMenu, "MenuChangeFolderWithSauvegarde",
                                        "Changer de dossier et enregistrer ce changement");
    changeFolderWithoutSaveAction = addItem(folderMenu, "MenuChangeFolderWithoutSauvegarde",
                                            "Changer de dossier sans enregistrer ce changement");

    reportMenu = addMenu(bar, "MenuRapport", "Rapport");
    deleteReportAction = addItem(reportMenu, "MenuSupprimerRapport", "Supprimer le rapport");

    infoMenu = addMenu(bar, "MenuInformations", "?");
    helpAction = addItem(infoMenu, "MenuAide", "Aide");
    aboutAction = addItem(infoMenu, "MenuAproposDuLogiciel", "A propos du logiciel");

    connect(globalSynthesisAction, &QAction::triggered, this, [this] { runAnalysis(true); });
    connect(perSessionSynthesisAction, &QAction::triggered, this, [this] { runAnalysis(false); });
    connect(timelineAction, &QAction::triggered, this, &MainWindow::showTimeline);
    connect(quitAction, &QAction::triggered, this, &QWidget::close);
    connect(changeFolderAndSaveAction, &QAction::triggered, this,
            [this] { runFolderChange(true); });
    connect(changeFolderWithoutSaveAction, &QAction::triggered, this,
            [this] { runFolderChange(false); });
    connect(deleteReportAction, &QAction::triggered, this,
            [this] { selectionPanel->deleteAnalysesReport(); });
    connect(helpAction, &QAction::triggered, this, &MainWindow::showHelp);
    connect(aboutAction, &QAction::triggered, this, &MainWindow::showAbout);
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
    folderBox = new QPlainTextEdit(frame);
    folderBox->setObjectName(QStringLiteral("Dossier"));
    folderBox->setGeometry(twips(105), folderLabel->geometry().bottom() + 2, twips(6030),
                           twips(525));
    folderBox->setUndoRedoEnabled(false);
    folderBox->setTabChangesFocus(true);
    connect(folderBox, &QPlainTextEdit::textChanged, this, &MainWindow::restoreFolderBox);
    frame->setFixedHeight(folderBox->geometry().bottom() + twips(60));
    layout->addWidget(frame);
}

void MainWindow::init() {
    showFolder(program_.config.savePathUsers);
    selectionPanel->readUsers();
    selectionPanel->readAnalysesReport();
}

void MainWindow::showFolder(std::string_view text) {
    const QSignalBlocker blocker(folderBox);
    folderBox->setPlainText(toQString(shownPaths(text)));
}

// The shown folder cannot be edited: whatever changes the box puts the users folder back.
void MainWindow::restoreFolderBox() {
    const QString folder = toQString(program_.config.savePathUsers);
    if (folderBox->toPlainText() != folder) showFolder(program_.config.savePathUsers);
}

namespace {

// The choice of the panel, read on the window thread before the run starts.
class FixedSelection final : public AnalysisSelection {
public:
    explicit FixedSelection(AnalysisSelection& panel)
        : user_(panel.chosenUser()), sessions_(panel.chosenSessions()) {}
    std::string chosenUser() override { return user_; }
    std::string chosenSessions() override { return sessions_; }

private:
    std::string user_, sessions_;
};

}  // namespace

// The run goes on a worker thread while this thread keeps the windows painted. The menus and the
// lists are left alone meanwhile, and closing is refused: a second command or another user chosen
// mid-run would disturb it.
void MainWindow::runAnalysis(bool groupedOnly) {
    if (running_) return;
    running_ = true;
    QPointer<QWidget> focused = QApplication::focusWidget();
    setCommandsEnabled(false);

    GuiThreadDialogs dialogs(program_.env.dialogs);
    GuiThreadProgress progress(program_.env.progress);
    GuiThreadPanel panel(*selectionPanel);
    FixedSelection selection(*selectionPanel);
    Program run(Env{dialogs, program_.env.fs, program_.env.clock, progress});
    copyValues(program_, run);

    QEventLoop waiting;
    std::thread worker([&] {
        runAnalysisCommand(run, selection, panel, groupedOnly);
        QMetaObject::invokeMethod(&waiting, &QEventLoop::quit, Qt::QueuedConnection);
    });
    waiting.exec();
    worker.join();

    copyValues(run, program_);  // the last simple query and the current user live on
    program_.env.progress.close();
    setCommandsEnabled(true);
    running_ = false;
    // The boxes of the run have come and gone: the keyboard comes back where it was.
    activateWindow();
    if (focused && focused->isEnabled())
        focused->setFocus();
    else
        selectionPanel->userList->setFocus();
}

void MainWindow::runFolderChange(bool save) {
    const FolderChangeResult result = changeUsersFolder(program_.env, program_.config, save);
    showFolder(result.folder);
    if (result.mustInit()) init();
}

// One picture is of one session of one user.
void MainWindow::updateTimelineAction() {
    timelineAction->setEnabled(!selectionPanel->chosenUser().empty() &&
                               selectionPanel->sessionList->selectedItems().size() == 1);
}

void MainWindow::showTimeline() {
    const std::string user = selectionPanel->chosenUser();
    std::string line = selectionPanel->chosenSessions();
    if (user.empty() || selectionPanel->sessionList->selectedItems().size() != 1) return;
    if (line.ends_with(kCrLf)) line.resize(line.size() - kCrLf.size());
    if (running_) return;
    // Reading the table may need an analysis of the session: the menus wait as for a run.
    running_ = true;
    setCommandsEnabled(false);
    auto timeline = loadSessionTimeline(program_, user, line);
    program_.env.progress.close();
    setCommandsEnabled(true);
    running_ = false;
    if (!timeline) return;
    const std::string imagePath =
        defaultTimelineFile(program_, user, line)
            .value_or(joinPath(makeUser(program_.config.savePathUsers, user).savePath(),
                               user + "_chrono.svg"));
    timelineWindow_ = new TimelineWindow(program_.env, std::move(*timeline), imagePath, this);
    timelineWindow_->show();
    timelineWindow_->raise();
}

void MainWindow::showHelp() {
    help_.show(program_.env.dialogs, program_.env.fs);
}

void MainWindow::showAbout() {
    if (!aboutWindow_) aboutWindow_ = new AboutWindow;
    aboutWindow_->show();
    aboutWindow_->raise();
    aboutWindow_->activateWindow();
}

void MainWindow::setCommandsEnabled(bool enabled) {
    for (QMenu* menu : {analysisMenu, folderMenu, reportMenu, infoMenu})
        menu->menuAction()->setEnabled(enabled);
    selectionPanel->setSelectionEnabled(enabled);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == this) {
            showHelp();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Coming back to the main window closes the About window.
void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && aboutWindow_)
        aboutWindow_->close();
}

// The window stays while a run goes on: the run still needs it to post its report.
void MainWindow::closeEvent(QCloseEvent* event) {
    if (running_) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

}  // namespace tovik
