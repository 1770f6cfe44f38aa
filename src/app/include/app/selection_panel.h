// The user and session selection panel of the main window: the users of the users folder, the
// sessions of the chosen user, and the report of the analyses done (analyses.txt). Its lists and
// report box are filled by the main window's presenter; the panel tells what the mouse did.
#pragma once

#include <QLabel>
#include <QListWidget>
#include <QWidget>

#include "app/guarded_text_box.h"

namespace tovik {

class SelectionPanel : public QWidget {
    Q_OBJECT
public:
    explicit SelectionPanel(QWidget* parent = nullptr);

    QLabel* headerLabel;
    QListWidget* userList;
    QLabel* sessionsHeaderLabel;
    QListWidget* sessionList;
    QLabel* reportLabel;
    GuardedTextBox* reportBox;

Q_SIGNALS:
    // Another user was chosen, or the chosen one was clicked again.
    void userClicked();
    // A double-click in the users list, even below the last item.
    void userDoubleClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool selectFirstByArrow(QListWidget* list, const QKeyEvent* key);

    bool pressedOnChosenUser_ = false;
};

}  // namespace tovik
