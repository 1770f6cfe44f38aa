#include "app/analyse_users_list_ctl.h"

#include <QCollator>
#include <QEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <vector>

#include "app/qt_text.h"
#include "text/cp1252.h"
#include "text/text.h"
#include "trace/analyses_report.h"
#include "trace/sessions.h"

namespace tovik {

namespace {

// Items keep the logic's own bytes: the shown text may not give them back exactly.
constexpr int kBytesRole = Qt::UserRole;

QListWidgetItem* makeItem(std::string_view text) {
    auto* item = new QListWidgetItem(toQString(text));
    item->setData(kBytesRole, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    return item;
}

std::string itemBytes(const QListWidgetItem* item) {
    QByteArray bytes = item->data(kBytesRole).toByteArray();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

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

AnalyseUsersListCtl::AnalyseUsersListCtl(Program& program, QWidget* parent)
    : QWidget(parent), program_(program) {
    setObjectName(QStringLiteral("AnalyseUsersListCtl"));
    resize(twips(6300), twips(6555));

    Label1 = makeLabel(this, "Label1", "Sélection d'un utilisateur"_cp, 105, 60, 1875, 300);
    UserList = new QListWidget(this);
    UserList->setObjectName(QStringLiteral("UserList"));
    UserList->setGeometry(twips(90), twips(330), twips(2950), twips(2400));
    UserList->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(UserList, &QListWidget::itemSelectionChanged, this,
            &AnalyseUsersListCtl::UserList_Click);
    // A double-click, even below the last item, does what a click does.
    UserList->viewport()->installEventFilter(this);

    Label2 = makeLabel(this, "Label2", "Sélection des sessions à analyser"_cp, 3000, 75, 2640, 210);
    Liste_des_sessions = new QListWidget(this);
    Liste_des_sessions->setObjectName(QStringLiteral("Liste_des_sessions"));
    Liste_des_sessions->setGeometry(twips(3180), twips(345), twips(2950), twips(2400));
    Liste_des_sessions->setSelectionMode(QAbstractItemView::ExtendedSelection);

    LabelHistoriqueAnalyse = makeLabel(this, "LabelHistoriqueAnalyse",
                                       "Rapport des analyses effectuées"_cp, 120, 2850, 2505, 210);
    TexteResultat = new QPlainTextEdit(this);
    TexteResultat->setObjectName(QStringLiteral("TexteResultat"));
    TexteResultat->setGeometry(twips(105), twips(3120), twips(6015), twips(3300));
    TexteResultat->setLineWrapMode(QPlainTextEdit::NoWrap);
    TexteResultat->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TexteResultat->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    ReadUsers();
    ReadHistoriqueAnalyse();
}

void AnalyseUsersListCtl::ReadUsers() {
    {
        const QSignalBlocker blocker(UserList);
        UserList->clear();
        Liste_des_sessions->clear();
    }
    users_.ReadUsers(program_.env, program_.config.SavePathUsers);
    const std::string& names = users_.NamesList();
    std::size_t start = 0;
    while (start < names.size()) {
        std::size_t end = names.find(kCrLf, start);
        if (end == std::string::npos) end = names.size();
        addUser(std::string_view(names).substr(start, end - start));
        start = end + kCrLf.size();
    }
    UserList->clearSelection();
    UserList->setCurrentItem(nullptr, QItemSelectionModel::NoUpdate);
}

// The list keeps itself in alphabetical order, without regard to case or accents; equal names
// keep the order of the users list.
void AnalyseUsersListCtl::addUser(std::string_view name) {
    QCollator collator{QLocale(QLocale::French, QLocale::France)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    QString shown = toQString(name);
    int row = UserList->count();
    while (row > 0 && collator.compare(UserList->item(row - 1)->text(), shown) > 0) --row;
    const QSignalBlocker blocker(UserList);
    UserList->insertItem(row, makeItem(name));
}

void AnalyseUsersListCtl::UserList_Click() {
    Liste_des_sessions->clear();
    AnalyseUsersListCtl1_Utilisateur(UserSelectionUnique());
    if (!UserList->selectedItems().isEmpty()) ReadSessions();
}

void AnalyseUsersListCtl::ReadSessions() {
    std::vector<std::string> lines;
    tovik::ReadSessions(program_.env, CurrentUser(), lines);
    for (const auto& line : lines) Liste_des_sessions->addItem(makeItem(line));
}

std::string AnalyseUsersListCtl::UserSelectionUnique() {
    const auto selected = UserList->selectedItems();
    return selected.isEmpty() ? std::string() : itemBytes(selected.constFirst());
}

std::string AnalyseUsersListCtl::SeancesSelected() {
    std::vector<std::string> lines;
    for (int row = 0; row < Liste_des_sessions->count(); ++row) {
        const QListWidgetItem* item = Liste_des_sessions->item(row);
        if (item->isSelected()) lines.push_back(itemBytes(item));
    }
    return tovik::SeancesSelected(lines);
}

void AnalyseUsersListCtl::AnalyseUsersListCtl1_Utilisateur(std::string_view name) {
    MakeCurrentUser(program_, name);
}

void AnalyseUsersListCtl::ReadHistoriqueAnalyse() {
    TexteResultat->clear();
    TexteResultat->setPlainText(toDisplayText(
        tovik::ReadHistoriqueAnalyse(program_.env.fs, program_.config.SavePathUsers)));
}

void AnalyseUsersListCtl::KillHistoriqueAnalyse() {
    tovik::KillHistoriqueAnalyse(program_.env.fs, program_.config.SavePathUsers);
    TexteResultat->clear();
}

void AnalyseUsersListCtl::Maj_Resultat(std::string& s) {
    endReportEntry(s);
    TexteResultat->moveCursor(QTextCursor::End);
    TexteResultat->insertPlainText(toDisplayText(s));
    TexteResultat->moveCursor(QTextCursor::End);
    appendReportEntry(program_.env, program_.config.SavePathUsers, s);
}

void AnalyseUsersListCtl::setSelectionEnabled(bool enabled) {
    UserList->setEnabled(enabled);
    Liste_des_sessions->setEnabled(enabled);
}

// A click on the user already chosen changes no selection, yet it is a click all the same: the
// sessions are read again. A double-click does what a click does, even below the last item.
bool AnalyseUsersListCtl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == UserList->viewport()) {
        switch (event->type()) {
            case QEvent::MouseButtonPress: {
                const QListWidgetItem* item =
                    UserList->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint());
                pressedOnChosenUser_ = item && item->isSelected();
                break;
            }
            case QEvent::MouseButtonRelease: {
                const QListWidgetItem* item =
                    UserList->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint());
                if (pressedOnChosenUser_ && item && item->isSelected()) UserList_Click();
                pressedOnChosenUser_ = false;
                break;
            }
            case QEvent::MouseButtonDblClick:
                pressedOnChosenUser_ = false;
                UserList_Click();
                break;
            default:
                break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The report box takes the height left under the lists.
void AnalyseUsersListCtl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const QRect box = TexteResultat->geometry();
    TexteResultat->setGeometry(box.x(), box.y(), box.width(),
                               std::max(twips(600), height() - box.y() - twips(60)));
}

}  // namespace tovik
