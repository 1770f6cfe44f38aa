// The main window: the users folder, the selection panel, and the menus that lead to the analysis
// command, the change of users folder, the deletion of the report, the help and the About window.
#pragma once

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>

#include "app/analyse_users_list_ctl.h"
#include "app/apropos.h"
#include "app/help_command.h"
#include "run/program.h"

namespace tovik {

class FormAnalyse : public QMainWindow {
    Q_OBJECT
public:
    FormAnalyse(Program& program, HelpViewer helpViewer);
    ~FormAnalyse() override;

    // Shows the users folder, then has the panel read the users list and the report.
    void Init();

    QLabel* LabelDossier;
    QPlainTextEdit* Dossier;
    AnalyseUsersListCtl* AnalyseUsersListCtl1;

    QMenu* MenuAnalyse;
    QAction* MenuAnalyseGlobaleSeule;
    QAction* MenuAnalyseGlobaleEtSessions;
    QAction* MenuQuitter;
    QMenu* MenuFolder;
    QAction* MenuChangeFolderWithSauvegarde;
    QAction* MenuChangeFolderWithoutSauvegarde;
    QMenu* MenuRapport;
    QAction* MenuSupprimerRapport;
    QMenu* MenuInformations;
    QAction* MenuAide;
    QAction* MenuAproposDuLogiciel;

    // The About window while it is open.
    Apropos* aproposWindow() const { return apropos_; }
    bool analysisRunning() const { return running_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildTop(QWidget* central);
    void showDossier(std::string_view text);
    void Dossier_Change();
    void runAnalysis(bool globaleSeule);
    void changeDossier(bool save);
    void showHelp();
    void showApropos();
    void setCommandsEnabled(bool enabled);

    Program& program_;
    HelpCommand help_;
    QPointer<Apropos> apropos_;
    bool running_ = false;
};

}  // namespace tovik
