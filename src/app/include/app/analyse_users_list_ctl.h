// The user and session selection panel of the main window: the users of the users folder, the
// sessions of the chosen user, and the report of the analyses done (analyses.txt).
#pragma once

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QWidget>
#include <string>
#include <string_view>

#include "run/analysis_command.h"
#include "run/program.h"
#include "trace/result_panel.h"
#include "trace/user.h"
#include "trace/users.h"

namespace tovik {

class AnalyseUsersListCtl : public QWidget, public AnalysisSelection, public ResultPanel {
    Q_OBJECT
public:
    AnalyseUsersListCtl(Program& program, QWidget* parent = nullptr);

    void ReadUsers();
    void ReadHistoriqueAnalyse();
    void KillHistoriqueAnalyse();
    void Maj_Resultat(std::string& s) override;
    // The selected user's name; empty when none is selected.
    std::string UserSelectionUnique() override;
    // The selected session lines, each followed by CR LF, in list order.
    std::string SeancesSelected() override;
    // CurrentUser becomes the user of that name in the users folder.
    void AnalyseUsersListCtl1_Utilisateur(std::string_view name);
    const User& CurrentUser() const { return program_.analysis.CurrentUser; }

    // The two lists, left alone while an analysis runs.
    void setSelectionEnabled(bool enabled);

    QLabel* Label1;
    QListWidget* UserList;
    QLabel* Label2;
    QListWidget* Liste_des_sessions;
    QLabel* LabelHistoriqueAnalyse;
    QPlainTextEdit* TexteResultat;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UserList_Click();
    void ReadSessions();
    void addUser(std::string_view name);

    Program& program_;
    Users users_;
    bool pressedOnChosenUser_ = false;
};

}  // namespace tovik
