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

class SelectionPanel : public QWidget, public AnalysisSelection, public ResultPanel {
    Q_OBJECT
public:
    SelectionPanel(Program& program, QWidget* parent = nullptr);

    void readUsers();
    void readAnalysesReport();
    void deleteAnalysesReport();
    void postReportBlock(std::string& s) override;
    // The selected user's name; empty when none is selected.
    std::string chosenUser() override;
    // The selected session lines, each followed by CR LF, in list order.
    std::string chosenSessions() override;
    // currentUser becomes the user of that name in the users folder.
    void setCurrentUser(std::string_view name);
    const User& currentUser() const { return program_.analysis.currentUser; }

    // The two lists, left alone while an analysis runs.
    void setSelectionEnabled(bool enabled);

    QLabel* headerLabel;
    QListWidget* userList;
    QLabel* sessionsHeaderLabel;
    QListWidget* sessionList;
    QLabel* reportLabel;
    QPlainTextEdit* reportBox;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void onUserClicked();
    void readSessions();
    void addUser(std::string_view name);

    Program& program_;
    Users users_;
    bool pressedOnChosenUser_ = false;
};

}  // namespace tovik
