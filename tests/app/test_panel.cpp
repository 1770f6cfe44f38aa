// The user and session selection panel: users sorted, sessions of the clicked user, the chosen
// sessions text, and the analyses report.
#include <QTest>

#include "app/analyse_users_list_ctl.h"
#include "app_test_support.h"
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
        AnalyseUsersListCtl panel(t.program);
        QCOMPARE(panel.Label1->text(), q("Sélection d'un utilisateur"_cp));
        QCOMPARE(panel.Label2->text(), q("Sélection des sessions à analyser"_cp));
        QCOMPARE(panel.LabelHistoriqueAnalyse->text(), q("Rapport des analyses effectuées"_cp));
        QCOMPARE(panel.UserList->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(panel.Liste_des_sessions->selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(panel.UserList->geometry(), QRect(6, 22, 197, 160));
        QCOMPARE(panel.Liste_des_sessions->geometry(), QRect(212, 23, 197, 160));
        QVERIFY(!panel.TexteResultat->isReadOnly());
        QCOMPARE(panel.TexteResultat->lineWrapMode(), QPlainTextEdit::NoWrap);
    }

    // Sorted without regard to case or accents; a missing Users.txt is silent.
    void usersAreListedSortedWithNoneSelected() {
        TestProgram t;
        t.temp.write("users/Users.txt", crlf({"martin", "Dupont", "\xE9lise", "alice", "emile"}));
        AnalyseUsersListCtl panel(t.program);
        QCOMPARE(texts(panel.UserList),
                 (QStringList{"alice", "Dupont", q("\xE9lise"), "emile", "martin"}));
        QVERIFY(panel.UserList->selectedItems().isEmpty());
        QCOMPARE(panel.UserSelectionUnique(), std::string());
        QVERIFY(t.dialogs.messages.empty());

        TestProgram empty;
        AnalyseUsersListCtl none(empty.program);
        QCOMPARE(none.UserList->count(), 0);
        QVERIFY(empty.dialogs.messages.empty());
    }

    void clickingAUserListsItsSessionsInTraceOrder() {
        TestProgram t;
        t.temp.write("users/Users.txt", crlf({"dupont", "martin"}));
        t.addUser("dupont", {"10:15:30", "09:00:00", "10:15:30"});
        t.addUser("martin", {"14:00:00"});
        AnalyseUsersListCtl panel(t.program);

        clickRow(panel.UserList, 0);
        QCOMPARE(panel.UserSelectionUnique(), std::string("dupont"));
        QCOMPARE(panel.CurrentUser().Name(), std::string("dupont"));
        QCOMPARE(panel.CurrentUser().SavePath(), t.program.config.SavePathUsers + "\\dupont");
        QCOMPARE(
            texts(panel.Liste_des_sessions),
            (QStringList{"12/03/2002 10:15:30", "12/03/2002 09:00:00", "12/03/2002 10:15:30"}));

        clickRow(panel.UserList, 1);
        QCOMPARE(texts(panel.Liste_des_sessions), QStringList{"12/03/2002 14:00:00"});
        QVERIFY(t.dialogs.messages.empty());
    }

    // A click on the user already chosen reads the trace again: sessions recorded since show.
    void clickingTheChosenUserAgainReadsItsSessionsAgain() {
        TestProgram t;
        t.temp.write("users/Users.txt", crlf({"dupont"}));
        t.addUser("dupont", {"10:15:30"});
        AnalyseUsersListCtl panel(t.program);
        clickRow(panel.UserList, 0);
        clickRow(panel.Liste_des_sessions, 0);
        QCOMPARE(panel.Liste_des_sessions->selectedItems().size(), 1);

        t.addUser("dupont", {"10:15:30", "16:45:00"});
        clickRow(panel.UserList, 0);
        QCOMPARE(texts(panel.Liste_des_sessions),
                 (QStringList{"12/03/2002 10:15:30", "12/03/2002 16:45:00"}));
        QVERIFY(panel.Liste_des_sessions->selectedItems().isEmpty());
        QCOMPARE(panel.UserSelectionUnique(), std::string("dupont"));
    }

    void selectingTheFirstAndThirdSessions() {
        TestProgram t;
        t.temp.write("users/Users.txt", crlf({"dupont"}));
        t.addUser("dupont", {"10:15:30", "11:00:00", "12:30:05"});
        AnalyseUsersListCtl panel(t.program);
        clickRow(panel.UserList, 0);
        QCOMPARE(panel.SeancesSelected(), std::string());

        clickRow(panel.Liste_des_sessions, 0);
        clickRow(panel.Liste_des_sessions, 2, Qt::ControlModifier);
        QCOMPARE(panel.SeancesSelected(),
                 std::string("12/03/2002 10:15:30\r\n12/03/2002 12:30:05\r\n"));

        // Shift+click takes the range; Ctrl+click takes one out again.
        clickRow(panel.Liste_des_sessions, 0);
        clickRow(panel.Liste_des_sessions, 2, Qt::ShiftModifier);
        QCOMPARE(panel.Liste_des_sessions->selectedItems().size(), 3);
        clickRow(panel.Liste_des_sessions, 1, Qt::ControlModifier);
        QCOMPARE(panel.SeancesSelected(),
                 std::string("12/03/2002 10:15:30\r\n12/03/2002 12:30:05\r\n"));
    }

    void aUserWithoutFolderGivesTheProblemMessage() {
        TestProgram t;
        t.temp.write("users/Users.txt", crlf({"absent", "dupont"}));
        t.addUser("dupont", {"10:15:30"});
        AnalyseUsersListCtl panel(t.program);
        clickRow(panel.UserList, 1);
        QCOMPARE(panel.Liste_des_sessions->count(), 1);

        clickRow(panel.UserList, 0);
        QCOMPARE(panel.Liste_des_sessions->count(), 0);
        QCOMPARE(t.dialogs.messages.size(), std::size_t(1));
        QCOMPARE(t.dialogs.messages[0].icon, Icon::Warning);
        QCOMPARE(t.dialogs.messages[0].title, std::string("Problème rencontré"_cp));
        QCOMPARE(t.dialogs.messages[0].text, kProblemText);
    }

    void doubleClickWithoutSelectionEmptiesTheSessionsSilently() {
        TestProgram t;
        t.temp.write("users/Users.txt", crlf({"dupont"}));
        t.addUser("dupont", {"10:15:30"});
        AnalyseUsersListCtl panel(t.program);
        panel.Liste_des_sessions->addItem("12/03/2002 10:15:30");
        QTest::mouseDClick(panel.UserList->viewport(), Qt::LeftButton, {},
                           QPoint(5, panel.UserList->viewport()->height() - 5));
        QCOMPARE(panel.Liste_des_sessions->count(), 0);
        QCOMPARE(panel.CurrentUser().Name(), std::string());
        QVERIFY(t.dialogs.messages.empty());
    }

    void twoReportEntriesInARow() {
        TestProgram t;
        AnalyseUsersListCtl panel(t.program);
        QVERIFY(panel.TexteResultat->toPlainText().isEmpty());
        std::string first = "Analyse de dupont\r\n2 sessions\r\n";
        std::string second = "Analyse de martin\r\n";
        panel.Maj_Resultat(first);
        panel.Maj_Resultat(second);

        const std::string stars(40, '*');
        QCOMPARE(first, "Analyse de dupont\r\n2 sessions\r\n" + stars + "\r\n");
        QCOMPARE(t.temp.read("users/analyses.txt"), "Analyse de dupont\r\n2 sessions\r\n" + stars +
                                                        "\r\n\r\n" + "Analyse de martin\r\n" +
                                                        stars + "\r\n\r\n");
        QCOMPARE(panel.TexteResultat->toPlainText(),
                 QString::fromStdString("Analyse de dupont\n2 sessions\n" + stars +
                                        "\nAnalyse de martin\n" + stars + "\n"));
        QVERIFY(t.dialogs.messages.empty());

        // Read back, the report shows every line after a line break.
        panel.ReadHistoriqueAnalyse();
        QCOMPARE(panel.TexteResultat->toPlainText(),
                 QString::fromStdString("\nAnalyse de dupont\n2 sessions\n" + stars +
                                        "\n\nAnalyse de martin\n" + stars + "\n"));

        panel.KillHistoriqueAnalyse();
        QVERIFY(!t.temp.exists("users/analyses.txt"));
        QVERIFY(panel.TexteResultat->toPlainText().isEmpty());
        panel.KillHistoriqueAnalyse();
        QVERIFY(t.dialogs.messages.empty());
    }

    void aReportThatCannotBeWrittenKeepsTheEntryOnScreen() {
        TestProgram t;
        AnalyseUsersListCtl panel(t.program);
        t.fs.failPathContaining = "analyses.txt";
        std::string entry = "Analyse de dupont\r\n";
        panel.Maj_Resultat(entry);
        QVERIFY(panel.TexteResultat->toPlainText().startsWith("Analyse de dupont\n****"));
        QCOMPARE(t.dialogs.messages.size(), std::size_t(1));
        QCOMPARE(t.dialogs.messages[0].icon, Icon::None);
        QCOMPARE(t.dialogs.messages[0].title, std::string());
        QCOMPARE(t.dialogs.messages[0].text, std::string("Problème rencontré lors de l'écriture\r\n"
                                                         "du fichier historique des analyses"_cp));
    }
};

QTEST_MAIN(PanelTest)
#include "test_panel.moc"
