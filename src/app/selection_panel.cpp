#include "app/selection_panel.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include "app/qt_text.h"
#include "text/cp1252.h"

namespace tovik {

namespace {

// A label at its place, widened when its text needs more room than the given width.
QLabel* makeLabel(QWidget* parent, const char* name, std::string_view text, int x, int y, int w,
                  int h) {
    auto* label = new QLabel(toQString(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(twips(x), twips(y), std::max(twips(w), label->sizeHint().width()),
                       std::max(twips(h), label->sizeHint().height()));
    return label;
}

}  // namespace

SelectionPanel::SelectionPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AnalyseUsersListCtl"));
    resize(twips(6300), twips(6555));

    headerLabel = makeLabel(this, "Label1", "Sélection d'un utilisateur"_cp, 105, 60, 1875, 300);
    userList = new QListWidget(this);
    userList->setObjectName(QStringLiteral("UserList"));
    userList->setGeometry(twips(90), twips(330), twips(2950), twips(2400));
    userList->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(userList, &QListWidget::itemSelectionChanged, this, &SelectionPanel::userClicked);
    // A click on the chosen user and a double-click change no selection: watched here.
    userList->viewport()->installEventFilter(this);

    sessionsHeaderLabel =
        makeLabel(this, "Label2", "Sélection des sessions à analyser"_cp, 3000, 75, 2640, 210);
    sessionList = new QListWidget(this);
    sessionList->setObjectName(QStringLiteral("Liste_des_sessions"));
    sessionList->setGeometry(twips(3180), twips(345), twips(2950), twips(2400));
    sessionList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (QListWidget* list : {userList, sessionList}) list->installEventFilter(this);

    reportLabel = makeLabel(this, "LabelHistoriqueAnalyse", "Rapport des analyses effectuées"_cp,
                            120, 2850, 2505, 210);
    // The operator may type in it (nothing typed is saved); Tab moves on to the next control.
    reportBox = new GuardedTextBox(GuardedTextBox::Typing::Allowed, this);
    reportBox->setObjectName(QStringLiteral("TexteResultat"));
    reportBox->setGeometry(twips(105), twips(3120), twips(6015), twips(3300));
    reportBox->setTabChangesFocus(true);
    reportBox->setLineWrapMode(QPlainTextEdit::NoWrap);
    reportBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    reportBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

// A click on the user already chosen changes no selection, yet it is a click all the same: the
// sessions are read again. A double-click does what a click does, even below the last item.
bool SelectionPanel::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == userList || watched == sessionList) && event->type() == QEvent::KeyPress &&
        selectFirstByArrow(static_cast<QListWidget*>(watched), static_cast<QKeyEvent*>(event)))
        return true;
    if (watched == userList->viewport()) {
        switch (event->type()) {
            case QEvent::MouseButtonPress: {
                const QListWidgetItem* item =
                    userList->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint());
                pressedOnChosenUser_ = item && item->isSelected();
                break;
            }
            case QEvent::MouseButtonRelease: {
                const QListWidgetItem* item =
                    userList->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint());
                if (pressedOnChosenUser_ && item && item->isSelected()) Q_EMIT userClicked();
                pressedOnChosenUser_ = false;
                break;
            }
            case QEvent::MouseButtonDblClick:
                pressedOnChosenUser_ = false;
                Q_EMIT userDoubleClicked();
                break;
            default:
                break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// A list that gets the keyboard makes its first item current without choosing it; the first arrow
// key then chooses that item instead of moving past it.
bool SelectionPanel::selectFirstByArrow(QListWidget* list, const QKeyEvent* key) {
    if ((key->key() != Qt::Key_Down && key->key() != Qt::Key_Up) ||
        (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || list->count() == 0 ||
        !list->selectedItems().isEmpty())
        return false;
    list->setCurrentRow(std::max(list->currentRow(), 0), QItemSelectionModel::ClearAndSelect);
    return true;
}

// The report box takes the height left under the lists.
void SelectionPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const QRect box = reportBox->geometry();
    reportBox->setGeometry(box.x(), box.y(), box.width(),
                           std::max(twips(600), height() - box.y() - twips(60)));
}

}  // namespace tovik
