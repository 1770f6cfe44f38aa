// The main window: caption, size, menus, the users folder box, the help command, the About window.
#include <QMenuBar>
#include <QTest>

#include "app/main_window.h"
#include "app_test_support.h"
#include "text/app_title.h"
#include "text/cp1252.h"
#include "text/paths.h"

using namespace tovik;
using namespace tovik::testing;

class MainWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void captionAndSize() {
        TestProgram t;
        MainWindow window(t.program, t.recordingViewer());
        QCOMPARE(window.windowTitle(), q("Analyse des événements enregistrés avec TOVIK"_cp));
        QCOMPARE(window.size(), QSize(419, 507));
        QCOMPARE(window.folderLabel->text(), QStringLiteral("Dossier utilisateurs"));
        QCOMPARE(window.folderBox->size(), QSize(402, 35));
        QVERIFY(!window.windowIcon().pixmap(32).isNull());
    }

    void menusInOrderWithTheirNames() {
        TestProgram t;
        MainWindow window(t.program, t.recordingViewer());
        struct MenuEntry {
            QString name, caption;
        };
        struct Menu {
            QString name, caption;
            std::vector<MenuEntry> items;
        };
        const std::vector<Menu> expected{
            {"MenuAnalyse",
             "Analyse",
             {{"MenuAnalyseGlobaleSeule", q("Synthèse générale"_cp)},
              {"MenuAnalyseGlobaleEtSessions", q("Synthèse générale et par sessions"_cp)},
              {"MenuSyntheseClasse", q("Synthèse de la classe"_cp)},
              {"MenuChronologie", "Chronologie de la session"},
              {"MenuQuitter", "Quitter"}}},
            {"MenuFolder",
             "Dossier",
             {{"MenuChangeFolderWithSauvegarde", "Changer de dossier et enregistrer ce changement"},
              {"MenuChangeFolderWithoutSauvegarde",
               "Changer de dossier sans enregistrer ce changement"},
              {"MenuImporterHistorique", q("Importer un historique de navigateur…"_cp)}}},
            {"MenuRapport",
             "Rapport",
             {{"MenuExporterStatistiques", q("Exporter pour les statistiques…"_cp)},
              {"MenuSupprimerRapport", "Supprimer le rapport"}}},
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

    void folderBoxShowsTheUsersFolderAndCannotBeEdited() {
        TestProgram t;
        t.program.config.savePathUsers = "D:\\Cours\\élèves"_cp;
        MainWindow window(t.program, t.recordingViewer());
        window.show();
        const QString folder = q(shownPaths("D:\\Cours\\élèves"_cp));  // in the host's form
        QCOMPARE(window.folderBox->toPlainText(), folder);

        window.folderBox->setFocus();
        QTest::keyClicks(window.folderBox, "abc");
        QTest::keyClick(window.folderBox, Qt::Key_Backspace);
        QTest::keyClick(window.folderBox, Qt::Key_Return);
        QCOMPARE(window.folderBox->toPlainText(), folder);
        window.folderBox->selectAll();
        window.folderBox->insertPlainText(QStringLiteral("E:\\autre"));
        QCOMPARE(window.folderBox->toPlainText(), folder);
    }

    // The panel reads the users when it is made and again in Init: one failure, one box.
    void anUnreadableUsersListIsReportedOnce() {
        TestProgram t;
        t.temp.write("users/Users.txt", crlf({"dupont"}));
        t.fs.failPathContaining = "Users.txt";
        MainWindow window(t.program, t.recordingViewer());
        QCOMPARE(t.dialogs.messages.size(), std::size_t(1));
        QCOMPARE(window.selectionPanel->userList->count(), 0);
    }

    void deleteReportActionDeletesTheReport() {
        TestProgram t;
        t.temp.write("users/analyses.txt", crlf({"ancienne analyse"}));
        MainWindow window(t.program, t.recordingViewer());
        QCOMPARE(window.selectionPanel->reportBox->toPlainText(),
                 QStringLiteral("\nancienne analyse"));
        window.action(MenuCommand::DeleteReport)->trigger();
        QVERIFY(!t.temp.exists("users/analyses.txt"));
        QVERIFY(window.selectionPanel->reportBox->toPlainText().isEmpty());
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
            {"[SAVE_PATH_USERS]", "MODE=ABSOLUTE", "REPERTOIRE=" + t.program.config.savePathUsers});
        t.temp.write("program/tovik.ini", ini);
        t.temp.write("users/Users.txt", crlf({"dupont"}));
        t.temp.write("classe2/Users.txt", crlf({"martin", "alice"}));
        t.temp.write("classe2/analyses.txt", crlf({"rapport de la classe 2"}));
        MainWindow window(t.program, t.recordingViewer());
        QCOMPARE(window.selectionPanel->userList->count(), 1);

        const std::string chosen = t.temp.path() + "/classe2";
        t.dialogs.folderAnswers.push_back(chosen);
        window
            .action(save ? MenuCommand::ChangeFolderAndSave : MenuCommand::ChangeFolderWithoutSave)
            ->trigger();
        QCOMPARE(t.dialogs.folderPrompts,
                 std::vector<std::string>{std::string("Sélectionner un dossier :"_cp)});
        QVERIFY(t.dialogs.messages.empty());
        QCOMPARE(t.program.config.savePathUsers, chosen);
        QCOMPARE(window.folderBox->toPlainText(), q(shownPaths(chosen)));
        QCOMPARE(window.selectionPanel->userList->count(), 2);
        QCOMPARE(window.selectionPanel->reportBox->toPlainText(),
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
        const std::string before = t.program.config.savePathUsers;
        MainWindow window(t.program, t.recordingViewer());

        window.action(MenuCommand::ChangeFolderWithoutSave)->trigger();  // cancelled
        QVERIFY(t.dialogs.messages.empty());

        t.temp.makeFolder("lecture_seule");
        t.fs.failPathContaining = "lecture_seule";
        t.dialogs.folderAnswers.push_back(t.temp.path() + "/lecture_seule");
        window.action(MenuCommand::ChangeFolderAndSave)->trigger();
        QCOMPARE(t.dialogs.messages.size(), std::size_t(1));
        QCOMPARE(t.dialogs.messages[0].title, std::string("Sélection d'un dossier"_cp));
        QCOMPARE(t.program.config.savePathUsers, before);
        QCOMPARE(window.folderBox->toPlainText(), q(shownPaths(before)));
        QCOMPARE(window.selectionPanel->userList->count(), 1);
    }

    // The help file is missing: one box, whichever control has the focus when F1 is pressed.
    void f1AnywhereShowsTheMissingHelpFileBox() {
        TestProgram t;
        MainWindow window(t.program, t.recordingViewer());
        window.show();
        const std::string path = t.program.config.programDir + "\\aide\\tovik-at.chm";
        const std::string text = "The file " + path +
                                 " does not exist.\nPlease make sure the correct path and file "
                                 "name have been specified.";
        for (QWidget* target :
             std::vector<QWidget*>{window.selectionPanel->userList,
                                   window.selectionPanel->reportBox, window.folderBox, &window}) {
            t.dialogs.messages.clear();
            QTest::keyClick(target, Qt::Key_F1);
            QCOMPARE(t.dialogs.messages.size(), std::size_t(1));
            QCOMPARE(t.dialogs.messages[0].icon, Icon::Warning);
            QCOMPARE(t.dialogs.messages[0].title, std::string("HTML Help Class"));
            QCOMPARE(t.dialogs.messages[0].text, text);
        }
        QVERIFY(t.viewed.empty());
    }

    void helpActionOpensTheHelpFileAtItsContents() {
        TestProgram t;
        t.temp.write("program/aide/tovik-at.chm", "ITSF");
        MainWindow window(t.program, t.recordingViewer());
        window.action(MenuCommand::Help)->trigger();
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

    void aboutWindowOpensWithoutBlockingAndClosesWhenTheMainWindowIsActiveAgain() {
        TestProgram t;
        MainWindow window(t.program, t.recordingViewer());
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        window.action(MenuCommand::About)->trigger();
        QPointer<AboutWindow> about = window.aboutWindow();
        QVERIFY(about);
        QVERIFY(about->isVisible());
        QVERIFY(!about->isModal());
        QCOMPARE(about->windowTitle(), QStringLiteral("A propos du logiciel"));
        QCOMPARE(about->size(), QSize(386, 250));
        QVERIFY(QTest::qWaitForWindowActive(about));

        // Asking again brings the same window forward.
        window.action(MenuCommand::About)->trigger();
        QCOMPARE(window.aboutWindow(), about.data());

        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTRY_VERIFY(!about);  // closed and deleted
        QVERIFY(!window.aboutWindow());
    }

    void aboutWindowTexts() {
        AboutWindow about;
        const QStringList lines = about.textBox->toPlainText().split('\n');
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
        QCOMPARE(about.headerLabel->text().split('\n').size(), 3);
        QCOMPARE(about.versionLabel->text(), QStringLiteral("Version 1.2"));
        QVERIFY(!about.logoPicture->pixmap().isNull());
        QCOMPARE(about.textBox->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }

    void quitActionClosesTheMainWindowOnly() {
        TestProgram t;
        MainWindow window(t.program, t.recordingViewer());
        window.show();
        window.action(MenuCommand::About)->trigger();
        QPointer<AboutWindow> about = window.aboutWindow();
        window.action(MenuCommand::Quit)->trigger();
        QVERIFY(!window.isVisible());
        QVERIFY(about && about->isVisible());
        about->close();
    }
};

QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
