// The main window: caption, size, menus, the users folder box, the help command, the About window.
#include <QMenuBar>
#include <QTest>

#include "app/form_analyse.h"
#include "app_test_support.h"
#include "text/app_title.h"
#include "text/cp1252.h"

using namespace tovik;
using namespace tovik::testing;

class FormAnalyseTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void captionAndSize() {
        TestProgram t;
        FormAnalyse window(t.program, t.recordingViewer());
        QCOMPARE(window.windowTitle(), q("Analyse des événements enregistrés avec TOVIK"_cp));
        QCOMPARE(window.size(), QSize(419, 507));
        QCOMPARE(window.LabelDossier->text(), QStringLiteral("Dossier utilisateurs"));
        QCOMPARE(window.Dossier->size(), QSize(402, 35));
        QVERIFY(!window.windowIcon().pixmap(32).isNull());
    }

    void menusInOrderWithTheirNames() {
        TestProgram t;
        FormAnalyse window(t.program, t.recordingViewer());
        struct Item {
            QString name, caption;
        };
        struct Menu {
            QString name, caption;
            std::vector<Item> items;
        };
        const std::vector<Menu> expected{
            {"MenuAnalyse",
             "Analyse",
             {{"MenuAnalyseGlobaleSeule", q("Synthèse générale"_cp)},
              {"MenuAnalyseGlobaleEtSessions", q("Synthèse générale et par sessions"_cp)},
              {"MenuQuitter", "Quitter"}}},
            {"MenuFolder",
             "Dossier",
             {{"MenuChangeFolderWithSauvegarde", "Changer de dossier et enregistrer ce changement"},
              {"MenuChangeFolderWithoutSauvegarde",
               "Changer de dossier sans enregistrer ce changement"}}},
            {"MenuRapport", "Rapport", {{"MenuSupprimerRapport", "Supprimer le rapport"}}},
            {"MenuInformations",
             "?",
             {{"MenuAide", "Aide"}, {"MenuAproposDuLogiciel", "A propos du logiciel"}}},
        };
        const auto menus = window.menuBar()->actions();
        QCOMPARE(menus.size(), qsizetype(expected.size()));
        for (std::size_t m = 0; m < expected.size(); ++m) {
            QMenu* menu = menus[qsizetype(m)]->menu();
            QVERIFY(menu);
            QCOMPARE(menu->objectName(), expected[m].name);
            QCOMPARE(menu->title(), expected[m].caption);
            const auto items = menu->actions();
            QCOMPARE(items.size(), qsizetype(expected[m].items.size()));
            for (std::size_t i = 0; i < expected[m].items.size(); ++i) {
                QCOMPARE(items[qsizetype(i)]->objectName(), expected[m].items[i].name);
                QCOMPARE(items[qsizetype(i)]->text(), expected[m].items[i].caption);
            }
        }
    }

    void dossierBoxShowsTheUsersFolderAndCannotBeEdited() {
        TestProgram t;
        t.program.config.SavePathUsers = "D:\\Cours\\élèves"_cp;
        FormAnalyse window(t.program, t.recordingViewer());
        window.show();
        const QString folder = q("D:\\Cours\\élèves"_cp);
        QCOMPARE(window.Dossier->toPlainText(), folder);

        window.Dossier->setFocus();
        QTest::keyClicks(window.Dossier, "abc");
        QTest::keyClick(window.Dossier, Qt::Key_Backspace);
        QTest::keyClick(window.Dossier, Qt::Key_Return);
        QCOMPARE(window.Dossier->toPlainText(), folder);
        window.Dossier->selectAll();
        window.Dossier->insertPlainText(QStringLiteral("E:\\autre"));
        QCOMPARE(window.Dossier->toPlainText(), folder);
    }

    // The panel reads the users when it is made and again in Init: one failure, one box.
    void anUnreadableUsersListIsReportedOnce() {
        TestProgram t;
        t.temp.write("users/Users.txt", crlf({"dupont"}));
        t.fs.failPathContaining = "Users.txt";
        FormAnalyse window(t.program, t.recordingViewer());
        QCOMPARE(t.dialogs.messages.size(), std::size_t(1));
        QCOMPARE(window.AnalyseUsersListCtl1->UserList->count(), 0);
    }

    void supprimerLeRapportDeletesTheReport() {
        TestProgram t;
        t.temp.write("users/analyses.txt", crlf({"ancienne analyse"}));
        FormAnalyse window(t.program, t.recordingViewer());
        QCOMPARE(window.AnalyseUsersListCtl1->TexteResultat->toPlainText(),
                 QStringLiteral("\nancienne analyse"));
        window.MenuSupprimerRapport->trigger();
        QVERIFY(!t.temp.exists("users/analyses.txt"));
        QVERIFY(window.AnalyseUsersListCtl1->TexteResultat->toPlainText().isEmpty());
        QVERIFY(t.dialogs.messages.empty());
    }

    void changingTheUsersFolder_data() {
        QTest::addColumn<bool>("save");
        QTest::newRow("with saving") << true;
        QTest::newRow("without saving") << false;
    }

    void changingTheUsersFolder() {
        QFETCH(bool, save);
        TestProgram t;
        const std::string ini = crlf(
            {"[SAVE_PATH_USERS]", "MODE=ABSOLUTE", "REPERTOIRE=" + t.program.config.SavePathUsers});
        t.temp.write("program/tovik.ini", ini);
        t.temp.write("users/Users.txt", crlf({"dupont"}));
        t.temp.write("classe2/Users.txt", crlf({"martin", "alice"}));
        t.temp.write("classe2/analyses.txt", crlf({"rapport de la classe 2"}));
        FormAnalyse window(t.program, t.recordingViewer());
        QCOMPARE(window.AnalyseUsersListCtl1->UserList->count(), 1);

        const std::string chosen = t.temp.path() + "/classe2";
        t.dialogs.folderAnswers.push_back(chosen);
        (save ? window.MenuChangeFolderWithSauvegarde : window.MenuChangeFolderWithoutSauvegarde)
            ->trigger();
        QCOMPARE(t.dialogs.folderPrompts,
                 std::vector<std::string>{std::string("Sélectionner un dossier :"_cp)});
        QVERIFY(t.dialogs.messages.empty());
        QCOMPARE(t.program.config.SavePathUsers, chosen);
        QCOMPARE(window.Dossier->toPlainText(), q(chosen));
        QCOMPARE(window.AnalyseUsersListCtl1->UserList->count(), 2);
        QCOMPARE(window.AnalyseUsersListCtl1->TexteResultat->toPlainText(),
                 QStringLiteral("\nrapport de la classe 2"));
        const std::string saved = t.temp.read("program/tovik.ini");
        if (save)
            QCOMPARE(saved, crlf({"[SAVE_PATH_USERS]", "MODE=ABSOLUTE", "REPERTOIRE=" + chosen,
                                  "' REPERTOIRE=" + t.temp.path() + "/users"}));
        else
            QCOMPARE(saved, ini);
    }

    void aFolderChangeThatIsCancelledOrRefusedChangesNothing() {
        TestProgram t;
        t.temp.write("users/Users.txt", crlf({"dupont"}));
        const std::string before = t.program.config.SavePathUsers;
        FormAnalyse window(t.program, t.recordingViewer());

        window.MenuChangeFolderWithoutSauvegarde->trigger();  // cancelled
        QVERIFY(t.dialogs.messages.empty());

        t.temp.makeFolder("lecture_seule");
        t.fs.failPathContaining = "lecture_seule";
        t.dialogs.folderAnswers.push_back(t.temp.path() + "/lecture_seule");
        window.MenuChangeFolderWithSauvegarde->trigger();
        QCOMPARE(t.dialogs.messages.size(), std::size_t(1));
        QCOMPARE(t.dialogs.messages[0].title, std::string("Sélection d'un dossier"_cp));
        QCOMPARE(t.program.config.SavePathUsers, before);
        QCOMPARE(window.Dossier->toPlainText(), q(before));
        QCOMPARE(window.AnalyseUsersListCtl1->UserList->count(), 1);
    }

    // The help file is missing: one box, whichever control has the focus when F1 is pressed.
    void f1AnywhereShowsTheMissingHelpFileBox() {
        TestProgram t;
        FormAnalyse window(t.program, t.recordingViewer());
        window.show();
        const std::string path = t.program.config.ProgramDir + "\\aide\\tovik-at.chm";
        const std::string text = "The file " + path +
                                 " does not exist.\nPlease make sure the correct path and file "
                                 "name have been specified.";
        for (QWidget* target : std::vector<QWidget*>{window.AnalyseUsersListCtl1->UserList,
                                                     window.AnalyseUsersListCtl1->TexteResultat,
                                                     window.Dossier, &window}) {
            t.dialogs.messages.clear();
            QTest::keyClick(target, Qt::Key_F1);
            QCOMPARE(t.dialogs.messages.size(), std::size_t(1));
            QCOMPARE(t.dialogs.messages[0].icon, Icon::Warning);
            QCOMPARE(t.dialogs.messages[0].title, std::string("HTML Help Class"));
            QCOMPARE(t.dialogs.messages[0].text, text);
        }
        QVERIFY(t.viewed.empty());
    }

    void aideOpensTheHelpFileAtItsContents() {
        TestProgram t;
        t.temp.write("program/aide/tovik-at.chm", "ITSF");
        FormAnalyse window(t.program, t.recordingViewer());
        window.MenuAide->trigger();
        QVERIFY(t.dialogs.messages.empty());
        QCOMPARE(t.viewed, std::vector<std::string>{t.temp.path() + "/program/aide/tovik-at.chm"});
    }

    // The help file that the build lays out where the program looks for it.
    void theBuiltHelpFileIsFound() {
        const std::string programDir = TOVIK_PROGRAM_DIR;
        if (!QFile::exists(QString::fromStdString(programDir + "/aide/tovik-at.chm")))
            QSKIP("the help file is not built here (no chmcmd)");
        TestProgram t;
        HelpCommand(helpFilePath(programDir), t.recordingViewer()).show(t.dialogs, t.fs);
        QVERIFY(t.dialogs.messages.empty());
        QCOMPARE(t.viewed, std::vector<std::string>{programDir + "/aide/tovik-at.chm"});
    }

    void helpCommandMessages_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QStringList>("titlesOfBoxes");
        QTest::addColumn<bool>("viewerCalled");
        QTest::newRow("chm present") << "aide.chm" << true << QStringList{} << true;
        QTest::newRow("upper-case CHM") << "AIDE.CHM" << true << QStringList{} << true;
        QTest::newRow("chm missing") << "aide.chm" << false << QStringList{"missing"} << false;
        QTest::newRow("other kind present") << "aide.hlp" << true << QStringList{"invalid"} << true;
        QTest::newRow("other kind missing")
            << "aide.hlp" << false << QStringList{"invalid", "missing"} << false;
    }

    void helpCommandMessages() {
        QFETCH(QString, name);
        QFETCH(bool, exists);
        QFETCH(QStringList, titlesOfBoxes);
        QFETCH(bool, viewerCalled);
        TestProgram t;
        const std::string path = t.temp.path() + "\\" + name.toStdString();
        if (exists) t.temp.write(name.toStdString(), "x");
        HelpCommand help(path, t.recordingViewer());
        help.show(t.dialogs, t.fs);

        QCOMPARE(t.dialogs.messages.size(), std::size_t(titlesOfBoxes.size()));
        for (qsizetype i = 0; i < titlesOfBoxes.size(); ++i) {
            const auto& box = t.dialogs.messages[std::size_t(i)];
            QCOMPARE(box.icon, Icon::Warning);
            QCOMPARE(box.title, std::string("HTML Help Class"));
            const std::string expected =
                titlesOfBoxes[i] == "invalid"
                    ? path + " is not a valid HTML Help file."
                    : "The file " + path +
                          " does not exist.\nPlease make sure the correct path and file name "
                          "have been specified.";
            QCOMPARE(box.text, expected);
        }
        QCOMPARE(t.viewed.size(), std::size_t(viewerCalled ? 1 : 0));
    }

    void aproposOpensWithoutBlockingAndClosesWhenTheMainWindowIsActiveAgain() {
        TestProgram t;
        FormAnalyse window(t.program, t.recordingViewer());
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        window.MenuAproposDuLogiciel->trigger();
        QPointer<Apropos> about = window.aproposWindow();
        QVERIFY(about);
        QVERIFY(about->isVisible());
        QVERIFY(!about->isModal());
        QCOMPARE(about->windowTitle(), QStringLiteral("A propos du logiciel"));
        QCOMPARE(about->size(), QSize(386, 250));
        QVERIFY(QTest::qWaitForWindowActive(about));

        // Asking again brings the same window forward.
        window.MenuAproposDuLogiciel->trigger();
        QCOMPARE(window.aproposWindow(), about.data());

        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTRY_VERIFY(!about);  // closed and deleted
        QVERIFY(!window.aproposWindow());
    }

    void aproposTexts() {
        Apropos about;
        const QStringList lines = about.Text1->toPlainText().split('\n');
        QCOMPARE(lines.size(), 7);
        QCOMPARE(
            lines[0],
            q("Ce logiciel permet d'exploiter toutes les traces enregistrées par TOVIK lors de recherches d'informations sur Internet."_cp));
        QVERIFY(lines[1].isEmpty());
        QCOMPARE(lines[2],
                 q("Informations complémentaires, dernières nouvelles, mises à jour :"_cp));
        QVERIFY(lines[3].startsWith("https://"));
        QVERIFY(lines[4].isEmpty());
        QVERIFY(lines[5].startsWith("Conception : "));
        QVERIFY(lines[6].startsWith(q("Réalisation : "_cp)));
        QCOMPARE(about.Label1->text().split('\n').size(), 3);
        QCOMPARE(about.LabelNumVersion->text(), QStringLiteral("Version 1.2"));
        QVERIFY(!about.Picture1->pixmap().isNull());
        QCOMPARE(about.Text1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }

    void quitterClosesTheMainWindowOnly() {
        TestProgram t;
        FormAnalyse window(t.program, t.recordingViewer());
        window.show();
        window.MenuAproposDuLogiciel->trigger();
        QPointer<Apropos> about = window.aproposWindow();
        window.MenuQuitter->trigger();
        QVERIFY(!window.isVisible());
        QVERIFY(about && about->isVisible());
        about->close();
    }
};

QTEST_MAIN(FormAnalyseTest)
#include "test_form_analyse.moc"
