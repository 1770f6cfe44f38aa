#include "app/selection_panel.h"

#include <QCollator>
#include <QEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <vector>

#include "app/qt_text.h"
#include "text/cp1252.h"
#include "text/paths.h"
#include "text/text.h"
#include "trace/analyses_report.h"
#include "trace/read_sessions.h"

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
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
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

SelectionPanel::SelectionPanel(Program& program, QWidget* parent)
    : QWidget(parent), program_(program) {
    setObjectName(QStringLiteral("AnalyseUsersListCtl"));
    resize(twips(6300), twips(6555));

    headerLabel = makeLabel(this, "Label1", "Sélection d'un utilisateur"_cp, 105, 60, 1875, 300);
    userList = new QListWidget(this);
    userList->setObjectName(QStringLiteral("UserList"));
    userList->setGeometry(twips(90), twips(330), twips(2950), twips(2400));
    userList->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(userList, &QListWidget::itemSelectionChanged, this, &SelectionPanel::onUserClicked);
    // A double-click, even below the last item, does what a click does.
    userList->viewport()->installEventFilter(this);

    sessionsHeaderLabel =
        makeLabel(this, "Label2", "Sélection des sessions à analyser"_cp, 3000, 75, 2640, 210);
    sessionList = new QListWidget(this);
    sessionList->setObjectName(QStringLiteral("Liste_des_sessions"));
    sessionList->setGeometry(twips(3180), twips(345), twips(2950), twips(2400));
    sessionList->setSelectionMode(QAbstractItemView::ExtendedSelection);

    reportLabel = makeLabel(this, "LabelHistoriqueAnalyse", "Rapport des analyses effectuées"_cp,
                            120, 2850, 2505, 210);
    reportBox = new QPlainTextEdit(this);
    reportBox->setObjectName(QStringLiteral("TexteResultat"));
    reportBox->setGeometry(twips(105), twips(3120), twips(6015), twips(3300));
    reportBox->setLineWrapMode(QPlainTextEdit::NoWrap);
    reportBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    reportBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    readUsers();
    readAnalysesReport();
}

void SelectionPanel::readUsers() {
    {
        const QSignalBlocker blocker(userList);
        userList->clear();
        sessionList->clear();
    }
    users_.readUsers(program_.env, program_.config.savePathUsers);
    const std::string& names = users_.namesList();
    std::size_t start = 0;
    while (start < names.size()) {
        std::size_t end = names.find(kCrLf, start);
        if (end == std::string::npos) end = names.size();
        addUser(std::string_view(names).substr(start, end - start));
        start = end + kCrLf.size();
    }
    userList->clearSelection();
    userList->setCurrentItem(nullptr, QItemSelectionModel::NoUpdate);
}

// The list keeps itself in alphabetical order, without regard to case or accents; equal names
// keep the order of the users list.
void SelectionPanel::addUser(std::string_view name) {
    QCollator collator{QLocale(QLocale::French, QLocale::France)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    QString shown = toQString(name);
    int row = userList->count();
    while (row > 0 && collator.compare(userList->item(row - 1)->text(), shown) > 0) --row;
    const QSignalBlocker blocker(userList);
    userList->insertItem(row, makeItem(name));
}

void SelectionPanel::onUserClicked() {
    sessionList->clear();
    setCurrentUser(chosenUser());
    if (!userList->selectedItems().isEmpty()) readSessions();
}

void SelectionPanel::readSessions() {
    std::vector<std::string> lines;
    // A failure has shown its box; the sessions read before it are listed all the same.
    static_cast<void>(tovik::readSessions(program_.env, currentUser(), lines));
    for (const auto& line : lines) sessionList->addItem(makeItem(line));
}

std::string SelectionPanel::chosenUser() {
    const auto selected = userList->selectedItems();
    return selected.isEmpty() ? std::string() : itemBytes(selected.constFirst());
}

std::string SelectionPanel::chosenSessions() {
    std::vector<std::string> lines;
    for (int row = 0; row < sessionList->count(); ++row) {
        const QListWidgetItem* item = sessionList->item(row);
        if (item->isSelected()) lines.push_back(itemBytes(item));
    }
    return tovik::chosenSessions(lines);
}

void SelectionPanel::setCurrentUser(std::string_view name) {
    makeCurrentUser(program_, name);
}

void SelectionPanel::readAnalysesReport() {
    reportBox->clear();
    reportBox->setPlainText(toDisplayText(
        shownPaths(tovik::readAnalysesReport(program_.env.fs, program_.config.savePathUsers))));
}

void SelectionPanel::deleteAnalysesReport() {
    tovik::deleteAnalysesReport(program_.env.fs, program_.config.savePathUsers);
    reportBox->clear();
}

void SelectionPanel::postReportBlock(std::string& s) {
    endReportEntry(s);
    reportBox->moveCursor(QTextCursor::End);
    reportBox->insertPlainText(toDisplayText(shownPaths(s)));
    reportBox->moveCursor(QTextCursor::End);
    // A failure has shown its box; the block stays in the report box.
    static_cast<void>(appendReportEntry(program_.env, program_.config.savePathUsers, s));
}

void SelectionPanel::setSelectionEnabled(bool enabled) {
    userList->setEnabled(enabled);
    sessionList->setEnabled(enabled);
}

// A click on the user already chosen changes no selection, yet it is a click all the same: the
// sessions are read again. A double-click does what a click does, even below the last item.
bool SelectionPanel::eventFilter(QObject* watched, QEvent* event) {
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
                if (pressedOnChosenUser_ && item && item->isSelected()) onUserClicked();
                pressedOnChosenUser_ = false;
                break;
            }
            case QEvent::MouseButtonDblClick:
                pressedOnChosenUser_ = false;
                onUserClicked();
                break;
            default:
                break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The report box takes the height left under the lists.
void SelectionPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const QRect box = reportBox->geometry();
    reportBox->setGeometry(box.x(), box.y(), box.width(),
                           std::max(twips(600), height() - box.y() - twips(60)));
}

}  // namespace tovik
