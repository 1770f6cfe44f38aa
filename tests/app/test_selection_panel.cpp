// The user and session selection panel of the main window and what its presenter makes of it:
// users sorted, sessions of the clicked user, the chosen sessions text, and the analyses report.
#include <QCollator>
#include <QTest>

#include "app/main_window.h"
#include "app_test_support.h"
#include "presenter/sort_user_names.h"
#include "text/cp1252.h"

using namespace tovik;
using namespace tovik::testing;

namespace {

QStringList texts(const QListWidget* list) {
    QStringList out;
    for (int row = 0; row < list->count(); ++row) out << list->item(row)->text();
    return out;
}

void clickRow(QListWidget* list, int row, Qt::KeyboardModifiers modifiers = {}) {
    const QRect place = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, place.center());
}

const std::string kProblemText{
    "Problème rencontré : \r\nvérifier que cet utilisateur a un dossier et que dans\r\n"
    "ce dossier figurent les fichiers 'traces' et 'historique'."_cp};

}  // namespace

class PanelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void controlsAndTexts() {
        TestProgram t;
        MainWindow window(t.program, t.recordingViewer());
        SelectionPanel& panel = *window.selectionPanel;
        QCOMPARE(panel.headerLabel->text(), q("Sélection d'un utilisateur"_cp));
        QCOMPARE(panel.sessionsHeaderLabel->text(), q("Sélection des sessions à analyser"_cp));
        QCOMPARE(panel.reportLabel->text(), q("Rapport des analyses effectuées"_cp));
        QCOMPARE(panel.userList->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(panel.sessionList->selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(panel.userList->geometry(), QRect(6, 22, 197, 160));
        QCOMPARE(panel.sessionList->geometry(), QRect(212, 23, 197, 160));
        QVERIFY(!panel.reportBox->isReadOnly());
        QCOMPARE(panel.reportBox->lineWrapMode(), QPlainTextEdit::NoWrap);
    }

    // Sorted without regard to case or accents; a missing Users.txt is silent.
    void usersAreListedSortedWithNoneSelected() {
        TestProgram t;
        t.temp.write("users/Users.txt", crlf({"martin", "Dupont", "\xE9lise", "alice", "emile"}));
        MainWindow window(t.program, t.recordingViewer());
        SelectionPanel& panel = *window.selectionPanel;
        MainPresenter& presenter = window.presenter();
        QCOMPARE(texts(panel.userList),
                 (QStringList{"alice", "Dupont", q("\xE9lise"), "emile", "martin"}));
        QVERIFY(panel.userList->selectedItems().isEmpty());
        QCOMPARE(presenter.chosenUser(), std::string());
        QVERIFY(t.dialogs.messages.empty());

        TestProgram empty;
        MainWindow noneWindow(empty.program, empty.recordingViewer());
        QCOMPARE(noneWindow.selectionPanel->userList->count(), 0);
        QVERIFY(empty.dialogs.messages.empty());
    }

    // The presenter sorts the users as a French collation of Qt, without regard to case, did
    // before: each pair in the same order, or equal.
    void usersSortAsTheFrenchCollationWithoutCase() {
        QCollator collator{QLocale(QLocale::French, QLocale::France)};
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        const std::vector<std::pair<std::string, std::string>> pairs{
            {"alice", "Bob"},
            {"Alice", "alice"},
            {"\xC9LISE", "\xE9lise"},
            {"elise", "\xE9lise"},
            {"\xE9lise", "emile"},
            {"\xE9lise", "elisf"},
            {"zo\xE9", "Zoe"},
            {"\x9Cuf", "oeuf"},
            {"\x8Cuf", "oeuvre"},
            {"stra\xDF"
             "e",
             "strasse"},
            {"\x9A"
             "arlota",
             "sarlota"},
            {"jean-marc", "jeanne"},
            {"jean marc", "jean-marc"},
            {"a_b", "a-b"},
            {"user10", "user2"},
            {"9z", "a"},
            {"dupont", "dupont2"},
            {"", "a"},
            {"\xC7"
             "a",
             "ca"},
            {"No\xEBl", "Noel"},
            {"a.b", "a,b"},
        };
        const auto sign = [](int value) { return (value > 0) - (value < 0); };
        for (const auto& [a, b] : pairs)
            QVERIFY2(sign(compareUserNames(a, b)) == sign(collator.compare(q(a), q(b))),
                     (q(a) + " / " + q(b)).toUtf8().constData());
    }

    void clickingAUserListsItsSessionsInTraceOrder() {
        TestProgram t;
        t.temp.write("users/Users.txt", crlf({"dupont", "martin"}));
        t.addUser("dupont", {"10:15:30", "09:00:00", "10:15:30"});
        t.addUser("martin", {"14:00:00"});
        MainWindow window(t.program, t.recordingViewer());
        SelectionPanel& panel = *window.selectionPanel;
        MainPresenter& presenter = window.presenter();

        clickRow(panel.userList, 0);
        QCOMPARE(presenter.chosenUser(), std::string("dupont"));
        QCOMPARE(t.program.currentUser.name(), std::string("dupont"));
        QCOMPARE(t.program.currentUser.savePath(), t.program.config.savePathUsers + "\\dupont");
        QCOMPARE(
            texts(panel.sessionList),
            (QStringList{"12/03/2002 10:15:30", "12/03/2002 09:00:00", "12/03/2002 10:15:30"}));

        clickRow(panel.userList, 1);
        QCOMPARE(texts(panel.sessionList), QStringList{"12/03/2002 14:00:00"});
        QVERIFY(t.dialogs.messages.empty());
    }

    // A click on the user already chosen reads the trace again: sessions recorded since show.
    void clickingTheChosenUserAgainReadsItsSessionsAgain() {
        TestProgram t;
        t.temp.write("users/Users.txt", crlf({"dupont"}));
        t.addUser("dupont", {"10:15:30"});
        MainWindow window(t.program, t.recordingViewer());
        SelectionPanel& panel = *window.selectionPanel;
        MainPresenter& presenter = window.presenter();
        clickRow(panel.userList, 0);
        clickRow(panel.sessionList, 0);
        QCOMPARE(panel.sessionList->selectedItems().size(), 1);

        t.addUser("dupont", {"10:15:30", "16:45:00"});
        clickRow(panel.userList, 0);
        QCOMPARE(texts(panel.sessionList),
                 (QStringList{"12/03/2002 10:15:30", "12/03/2002 16:45:00"}));
        QVERIFY(panel.sessionList->selectedItems().isEmpty());
        QCOMPARE(presenter.chosenUser(), std::string("dupont"));
    }

    void selectingTheFirstAndThirdSessions() {
        TestProgram t;
        t.temp.write("users/Users.txt", crlf({"dupont"}));
        t.addUser("dupont", {"10:15:30", "11:00:00", "12:30:05"});
        MainWindow window(t.program, t.recordingViewer());
        SelectionPanel& panel = *window.selectionPanel;
        MainPresenter& presenter = window.presenter();
        clickRow(panel.userList, 0);
        QCOMPARE(presenter.chosenSessions(), std::vector<std::string>());

        clickRow(panel.sessionList, 0);
        clickRow(panel.sessionList, 2, Qt::ControlModifier);
        QCOMPARE(presenter.chosenSessions(),
                 (std::vector<std::string>{"12/03/2002 10:15:30", "12/03/2002 12:30:05"}));

        // Shift+click takes the range; Ctrl+click takes one out again.
        clickRow(panel.sessionList, 0);
        clickRow(panel.sessionList, 2, Qt::ShiftModifier);
        QCOMPARE(panel.sessionList->selectedItems().size(), 3);
        clickRow(panel.sessionList, 1, Qt::ControlModifier);
        QCOMPARE(presenter.chosenSessions(),
                 (std::vector<std::string>{"12/03/2002 10:15:30", "12/03/2002 12:30:05"}));
    }

    void aUserWithoutFolderGivesTheProblemMessage() {
        TestProgram t;
        t.temp.write("users/Users.txt", crlf({"absent", "dupont"}));
        t.addUser("dupont", {"10:15:30"});
        MainWindow window(t.program, t.recordingViewer());
        SelectionPanel& panel = *window.selectionPanel;
        clickRow(panel.userList, 1);
        QCOMPARE(panel.sessionList->count(), 1);

        clickRow(panel.userList, 0);
        QCOMPARE(panel.sessionList->count(), 0);
        QCOMPARE(t.dialogs.messages.size(), std::size_t(1));
        QCOMPARE(t.dialogs.messages[0].icon, Icon::Warning);
        QCOMPARE(t.dialogs.messages[0].title, std::string("Problème rencontré"_cp));
        QCOMPARE(t.dialogs.messages[0].text, kProblemText);
    }

    void doubleClickWithoutSelectionEmptiesTheSessionsSilently() {
        TestProgram t;
        t.temp.write("users/Users.txt", crlf({"dupont"}));
        t.addUser("dupont", {"10:15:30"});
        MainWindow window(t.program, t.recordingViewer());
        SelectionPanel& panel = *window.selectionPanel;
        panel.sessionList->addItem("12/03/2002 10:15:30");
        QTest::mouseDClick(panel.userList->viewport(), Qt::LeftButton, {},
                           QPoint(5, panel.userList->viewport()->height() - 5));
        QCOMPARE(panel.sessionList->count(), 0);
        QCOMPARE(t.program.currentUser.name(), std::string());
        QVERIFY(t.dialogs.messages.empty());
    }

    void twoReportEntriesInARow() {
        TestProgram t;
        MainWindow window(t.program, t.recordingViewer());
        SelectionPanel& panel = *window.selectionPanel;
        MainPresenter& presenter = window.presenter();
        QVERIFY(panel.reportBox->toPlainText().isEmpty());
        std::string first = "Analyse de dupont\r\n2 sessions\r\n";
        std::string second = "Analyse de martin\r\n";
        presenter.postReportBlock(first);
        presenter.postReportBlock(second);

        const std::string stars(40, '*');
        QCOMPARE(t.temp.read("users/analyses.txt"), "Analyse de dupont\r\n2 sessions\r\n" + stars +
                                                        "\r\n\r\n" + "Analyse de martin\r\n" +
                                                        stars + "\r\n\r\n");
        QCOMPARE(panel.reportBox->toPlainText(),
                 QString::fromStdString("Analyse de dupont\n2 sessions\n" + stars +
                                        "\nAnalyse de martin\n" + stars + "\n"));
        QVERIFY(t.dialogs.messages.empty());

        // Read back, the report shows every line after a line break.
        presenter.readAnalysesReport();
        QCOMPARE(panel.reportBox->toPlainText(),
                 QString::fromStdString("\nAnalyse de dupont\n2 sessions\n" + stars +
                                        "\n\nAnalyse de martin\n" + stars + "\n"));

        presenter.deleteAnalysesReport();
        QVERIFY(!t.temp.exists("users/analyses.txt"));
        QVERIFY(panel.reportBox->toPlainText().isEmpty());
        presenter.deleteAnalysesReport();
        QVERIFY(t.dialogs.messages.empty());
    }

    void aReportThatCannotBeWrittenKeepsTheEntryOnScreen() {
        TestProgram t;
        MainWindow window(t.program, t.recordingViewer());
        SelectionPanel& panel = *window.selectionPanel;
        MainPresenter& presenter = window.presenter();
        t.fs.failPathContaining = "analyses.txt";
        std::string entry = "Analyse de dupont\r\n";
        presenter.postReportBlock(entry);
        QVERIFY(panel.reportBox->toPlainText().startsWith("Analyse de dupont\n****"));
        QCOMPARE(t.dialogs.messages.size(), std::size_t(1));
        QCOMPARE(t.dialogs.messages[0].icon, Icon::None);
        QCOMPARE(t.dialogs.messages[0].title, std::string());
        QCOMPARE(t.dialogs.messages[0].text,
                 std::string("Problème rencontré lors de l'écriture\r\n"
                             "du fichier historique des analyses\r\n"
                             "Cause : l'accès à ce fichier ou à son dossier est refusé."_cp));
    }
};

QTEST_MAIN(PanelTest)
#include "test_selection_panel.moc"
