#include "app/form_analyse.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/app_resources.h"
#include "app/qt_text.h"
#include "config/users_folder_change.h"
#include "run/analysis_command.h"
#include "text/app_title.h"
#include "text/cp1252.h"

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

FormAnalyse::FormAnalyse(Program& program, HelpViewer helpViewer)
    : program_(program), help_(helpFilePath(program.config.ProgramDir), std::move(helpViewer)) {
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
    AnalyseUsersListCtl1 = new AnalyseUsersListCtl(program_, central);
    AnalyseUsersListCtl1->setObjectName(QStringLiteral("AnalyseUsersListCtl1"));
    AnalyseUsersListCtl1->setMinimumSize(twips(6180), twips(4000));
    central->layout()->addWidget(AnalyseUsersListCtl1);
    setCentralWidget(central);
    resize(twips(6285), twips(7605));

    // F1 wherever the focus is in this window, before the focused control sees the key.
    qApp->installEventFilter(this);

    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y());
    }
    Init();
}

FormAnalyse::~FormAnalyse() {
    qApp->removeEventFilter(this);
    if (apropos_) apropos_->close();
}

void FormAnalyse::buildMenus() {
    QMenuBar* bar = menuBar();
    MenuAnalyse = addMenu(bar, "MenuAnalyse", "Analyse");
    MenuAnalyseGlobaleSeule =
        addItem(MenuAnalyse, "MenuAnalyseGlobaleSeule", "Synthèse générale"_cp);
    MenuAnalyseGlobaleEtSessions = addItem(MenuAnalyse, "MenuAnalyseGlobaleEtSessions",
                                           "Synthèse générale et par sessions"_cp);
    MenuQuitter = addItem(MenuAnalyse, "MenuQuitter", "Quitter");

    MenuFolder = addMenu(bar, "MenuFolder", "Dossier");
    MenuChangeFolderWithSauvegarde = addItem(MenuFolder, "MenuChangeFolderWithSauvegarde",
                                             "Changer de dossier et enregistrer ce changement");
    MenuChangeFolderWithoutSauvegarde =
        addItem(MenuFolder, "MenuChangeFolderWithoutSauvegarde",
                "Changer de dossier sans enregistrer ce changement");

    MenuRapport = addMenu(bar, "MenuRapport", "Rapport");
    MenuSupprimerRapport = addItem(MenuRapport, "MenuSupprimerRapport", "Supprimer le rapport");

    MenuInformations = addMenu(bar, "MenuInformations", "?");
    MenuAide = addItem(MenuInformations, "MenuAide", "Aide");
    MenuAproposDuLogiciel =
        addItem(MenuInformations, "MenuAproposDuLogiciel", "A propos du logiciel");

    connect(MenuAnalyseGlobaleSeule, &QAction::triggered, this, [this] { runAnalysis(true); });
    connect(MenuAnalyseGlobaleEtSessions, &QAction::triggered, this,
            [this] { runAnalysis(false); });
    connect(MenuQuitter, &QAction::triggered, this, &QWidget::close);
    connect(MenuChangeFolderWithSauvegarde, &QAction::triggered, this,
            [this] { changeDossier(true); });
    connect(MenuChangeFolderWithoutSauvegarde, &QAction::triggered, this,
            [this] { changeDossier(false); });
    connect(MenuSupprimerRapport, &QAction::triggered, this,
            [this] { AnalyseUsersListCtl1->KillHistoriqueAnalyse(); });
    connect(MenuAide, &QAction::triggered, this, &FormAnalyse::showHelp);
    connect(MenuAproposDuLogiciel, &QAction::triggered, this, &FormAnalyse::showApropos);
}

// The rule along the top of the client area, then the users folder: its label and the box.
void FormAnalyse::buildTop(QWidget* central) {
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* rule = new QFrame(central);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    layout->addWidget(rule);

    auto* frame = new QWidget(central);
    frame->setObjectName(QStringLiteral("FrameDossier"));
    LabelDossier = new QLabel(QStringLiteral("Dossier utilisateurs"), frame);
    LabelDossier->setObjectName(QStringLiteral("LabelDossier"));
    LabelDossier->move(twips(120), twips(45));
    LabelDossier->adjustSize();
    Dossier = new QPlainTextEdit(frame);
    Dossier->setObjectName(QStringLiteral("Dossier"));
    Dossier->setGeometry(twips(105), LabelDossier->geometry().bottom() + 2, twips(6030),
                         twips(525));
    Dossier->setUndoRedoEnabled(false);
    Dossier->setTabChangesFocus(true);
    connect(Dossier, &QPlainTextEdit::textChanged, this, &FormAnalyse::Dossier_Change);
    frame->setFixedHeight(Dossier->geometry().bottom() + twips(60));
    layout->addWidget(frame);
}

void FormAnalyse::Init() {
    showDossier(program_.config.SavePathUsers);
    AnalyseUsersListCtl1->ReadUsers();
    AnalyseUsersListCtl1->ReadHistoriqueAnalyse();
}

void FormAnalyse::showDossier(std::string_view text) {
    const QSignalBlocker blocker(Dossier);
    Dossier->setPlainText(toQString(text));
}

// The shown folder cannot be edited: whatever changes the box puts the users folder back.
void FormAnalyse::Dossier_Change() {
    const QString folder = toQString(program_.config.SavePathUsers);
    if (Dossier->toPlainText() != folder) showDossier(program_.config.SavePathUsers);
}

// The menus and the lists are left alone while the run goes on: the progress bar lets window
// events through, and a second command or another user chosen mid-run would disturb it.
void FormAnalyse::runAnalysis(bool globaleSeule) {
    if (running_) return;
    program_.analysis.AnalyseGlobaleSeule = globaleSeule;
    running_ = true;
    setCommandsEnabled(false);
    RunAnalysisCommand(program_, *AnalyseUsersListCtl1, *AnalyseUsersListCtl1, globaleSeule);
    program_.env.progress.close();
    setCommandsEnabled(true);
    running_ = false;
}

void FormAnalyse::changeDossier(bool save) {
    const ChangeDossierResult result = ChangeDossier(program_.env, program_.config, save);
    showDossier(result.dossier);
    if (result.mustInit()) Init();
}

void FormAnalyse::showHelp() {
    help_.show(program_.env.dialogs, program_.env.fs);
}

void FormAnalyse::showApropos() {
    if (!apropos_) apropos_ = new Apropos;
    apropos_->show();
    apropos_->raise();
    apropos_->activateWindow();
}

void FormAnalyse::setCommandsEnabled(bool enabled) {
    for (QMenu* menu : {MenuAnalyse, MenuFolder, MenuRapport, MenuInformations})
        menu->menuAction()->setEnabled(enabled);
    AnalyseUsersListCtl1->setSelectionEnabled(enabled);
}

bool FormAnalyse::eventFilter(QObject* watched, QEvent* event) {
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
void FormAnalyse::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && apropos_)
        apropos_->close();
}

// The window stays while a run goes on: the run still needs it to post its report.
void FormAnalyse::closeEvent(QCloseEvent* event) {
    if (running_) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

}  // namespace tovik
