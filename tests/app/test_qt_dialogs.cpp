// The Qt boxes and dialogs as the logic asks for them, answered from a timer while they are open.
#include <QAbstractProxyModel>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "app/french_file_model.h"
#include "app/french_translations.h"
#include "app/qt_dialogs.h"
#include "app_test_support.h"
#include "text/app_title.h"
#include "text/cp1252.h"

using namespace tovik;
using namespace tovik::testing;

namespace {}  // namespace

class QtDialogsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void messageBoxes_data() {
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("expectedIcon");
        QTest::addColumn<QString>("expectedTitle");
        QTest::newRow("information, own title")
            << int(Icon::Information) << "Analyse des traces" << int(QMessageBox::Information)
            << "Analyse des traces";
        QTest::newRow("warning") << int(Icon::Warning) << "x" << int(QMessageBox::Warning) << "x";
        QTest::newRow("error") << int(Icon::Error) << "x" << int(QMessageBox::Critical) << "x";
        QTest::newRow("no icon, no title")
            << int(Icon::None) << "" << int(QMessageBox::NoIcon) << q(kAppTitle);
    }

    void messageBoxes() {
        QFETCH(int, icon);
        QFETCH(QString, title);
        QFETCH(int, expectedIcon);
        QFETCH(QString, expectedTitle);
        QtDialogs dialogs;
        QString shownTitle, shownText;
        int shownIcon = -1;
        qsizetype buttons = 0;
        whenModalOpens([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            // Wide enough for its whole title beside the frame's buttons (never "Analy… TOVIK").
            QFont bold = QApplication::font();
            bold.setBold(true);
            QVERIFY(box->width() >= QFontMetrics(bold).horizontalAdvance(box->windowTitle()) + 100);
            shownTitle = box->windowTitle();
            shownText = box->text();
            shownIcon = box->icon();
            buttons = box->buttons().size();
            box->button(QMessageBox::Ok)->click();
        });
        dialogs.message("Problème rencontré : \r\nvérifier <b>ceci</b>"_cp, Icon(icon),
                        title.toStdString());
        QCOMPARE(shownTitle, expectedTitle);
        QCOMPARE(shownIcon, expectedIcon);
        QCOMPARE(shownText, q("Problème rencontré : \nvérifier <b>ceci</b>"_cp));
        QCOMPARE(buttons, qsizetype(1));
    }

    // A box comes over the window the operator is using (the timeline window when its picture is
    // saved), and gives it the keyboard back; the main window otherwise.
    void boxesComeOverTheWindowInUse() {
        QWidget main;
        QWidget other;
        main.show();
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        QtDialogs dialogs;
        dialogs.setOwner(&main);
        QWidget* parent = nullptr;
        const auto answer = [&](QWidget* modal) {
            parent = modal->parentWidget();
            qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
        };
        other.activateWindow();
        QTRY_VERIFY(other.isActiveWindow());
        whenModalOpens(answer);
        dialogs.message("x", Icon::Information, "");
        QCOMPARE(parent, &other);
        other.hide();
        main.activateWindow();
        QTRY_VERIFY(main.isActiveWindow());
        whenModalOpens(answer);
        dialogs.message("x", Icon::Information, "");
        QCOMPARE(parent, &main);
    }

    // Qt's own dialog whatever the desktop offers, with the type of each file, its size and its
    // date written the French way even when the system's language is not French.
    void fileDialogsShowFilesTheFrenchWay() {
        QCOMPARE(QLocale::system().language(), QLocale::C);  // the tests run under LC_ALL=C.UTF-8
        TempDir temp;
        temp.makeFolder("classe/sous-dossier");
        temp.write("classe/bilan.csv", std::string(2000, 'x'));
        QtDialogs dialogs;
        QString folderType, fileType, fileSize, fileDate;
        whenModalOpens([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
            QAbstractProxyModel* shown = dialog->proxyModel();
            QVERIFY(shown);
            auto* files = qobject_cast<QFileSystemModel*>(shown->sourceModel());
            QVERIFY(files);
            const QString folder = QString::fromStdString(temp.path() + "/classe");
            const auto cell = [&](const QString& name, int column) {
                return shown->mapFromSource(files->index(folder + QLatin1Char('/') + name, column))
                    .data()
                    .toString();
            };
            QTRY_VERIFY(!cell(QStringLiteral("bilan.csv"), 3).isEmpty());
            folderType = cell(QStringLiteral("sous-dossier"), 2);
            fileType = cell(QStringLiteral("bilan.csv"), 2);
            fileSize = cell(QStringLiteral("bilan.csv"), 1);
            fileDate = cell(QStringLiteral("bilan.csv"), 3);
            dialog->reject();
        });
        QCOMPARE(dialogs.saveFile({temp.path() + "/classe", "x", "Fichiers csv (*.csv)", "*.csv"}),
                 std::string());
        QCOMPARE(folderType, QStringLiteral("Dossier"));
        QCOMPARE(fileType, QStringLiteral("Fichier CSV"));
        QCOMPARE(fileSize, QStringLiteral("2,0 Ko"));
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d$"))
                     .match(fileDate)
                     .hasMatch(),
                 qPrintable(fileDate));

        struct Size {
            qint64 bytes;
            const char* text;
        };
        for (const Size& s :
             {Size{0, "0 octet"}, Size{1, "1 octet"}, Size{512, "512 octets"}, Size{1536, "1,5 Ko"},
              Size{10 * 1024 * 1024, "10 Mo"}, Size{5LL * 1024 * 1024 * 1024, "5,0 Go"}})
            QCOMPARE(FrenchFileModel::sizeText(s.bytes), QString::fromUtf8(s.text));
    }

    void inputBoxAnswersInWindows1252OrCancels() {
        QtDialogs dialogs;
        whenModalOpens([](QWidget* modal) {
            auto* input = qobject_cast<QInputDialog*>(modal);
            QVERIFY(input);
            QCOMPARE(input->windowTitle(), QStringLiteral("Code"));
            QCOMPARE(input->labelText(), q("Code d'accès"_cp));
            QCOMPARE(input->textValue(), QStringLiteral("proposé"));
            QCOMPARE(input->textEchoMode(), QLineEdit::Password);  // the access code
            input->setTextValue(QStringLiteral("clé€"));
            input->accept();
        });
        auto answer = dialogs.input("Code d'accès"_cp, "Code", "proposé"_cp);
        QVERIFY(answer);
        QCOMPARE(*answer, std::string("clé€"_cp));

        whenModalOpens([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
        QVERIFY(!dialogs.input("Code", "", ""));
    }

    void saveDialogProposesTheNameAndConfirmsAnOverwrite() {
        TempDir temp;
        temp.makeFolder("dupont/at");
        QtDialogs dialogs;
        SaveFileRequest request{temp.path() + "\\dupont\\at", "dupont_synt", "Fichiers csv (*.csv)",
                                "*.csv"};
        whenModalOpens([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
            QCOMPARE(dialog->nameFilters(), QStringList{"Fichiers csv (*.csv)"});
            QCOMPARE(dialog->directory().absolutePath(),
                     QString::fromStdString(temp.path() + "/dupont/at"));
            QVERIFY(!dialog->testOption(QFileDialog::DontConfirmOverwrite));
            for (auto [label, text] : {std::pair{QFileDialog::LookIn, "Regarder dans :"},
                                       std::pair{QFileDialog::FileName, "Nom du fichier :"},
                                       std::pair{QFileDialog::FileType, "Type de fichier :"},
                                       std::pair{QFileDialog::Accept, "Enregistrer"},
                                       std::pair{QFileDialog::Reject, "Annuler"}})
                QCOMPARE(dialog->labelText(label), QString::fromUtf8(text));
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            QCOMPARE(name->text(), QStringLiteral("dupont_synt"));
            static_cast<QDialog*>(dialog)->accept();
        });
        QCOMPARE(dialogs.saveFile(request), temp.path() + "/dupont/at/dupont_synt.csv");

        // The file now exists: the operator is asked, says no, then cancels the dialog.
        temp.write("dupont/at/dupont_synt.csv", "x");
        bool asked = false;
        whenModalOpens([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            whenModalOpens([&, dialog](QWidget* confirm) {
                auto* box = qobject_cast<QMessageBox*>(confirm);
                asked = box != nullptr;
                if (box) box->button(QMessageBox::No)->click();
                QTimer::singleShot(0, dialog, &QDialog::reject);
            });
            static_cast<QDialog*>(dialog)->accept();
        });
        QCOMPARE(dialogs.saveFile(request), std::string());
        QVERIFY(asked);
    }

    void folderChooserTakesFoldersOnly() {
        TempDir temp;
        temp.makeFolder("élèves");
        QtDialogs dialogs;
        const QString chosen = QString::fromStdString(temp.path() + "/élèves");
        whenModalOpens([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), q("Sélectionner un dossier :"_cp));
            QCOMPARE(dialog->fileMode(), QFileDialog::Directory);
            QVERIFY(dialog->testOption(QFileDialog::ShowDirsOnly));
            QCOMPARE(dialog->labelText(QFileDialog::Accept), QStringLiteral("Choisir"));
            QCOMPARE(dialog->labelText(QFileDialog::Reject), QStringLiteral("Annuler"));
            dialog->setDirectory(chosen);
            dialog->selectFile(chosen);
            static_cast<QDialog*>(dialog)->accept();
        });
        QCOMPARE(dialogs.chooseFolder("Sélectionner un dossier :"_cp),
                 temp.path() + "/\xE9l\xE8ves");

        whenModalOpens([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
        QCOMPARE(dialogs.chooseFolder("x"), std::string());
    }

    // Qt's own texts, the overwrite question of the save dialog among them, come in French.
    void qtTextsAreFrench() {
        QVERIFY(installFrenchTranslations(*QCoreApplication::instance()));
        const QString question = QCoreApplication::translate(
            "QFileDialog", "%1 already exists.\nDo you want to replace it?");
        QVERIFY2(question.contains(QStringLiteral("existe")), qPrintable(question));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                 QStringLiteral("Annuler"));
    }

    void busyPointer() {
        QtDialogs dialogs;
        dialogs.setBusy(true);
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        dialogs.setBusy(false);
        QVERIFY(!QApplication::overrideCursor());
        dialogs.setBusy(false);  // unbalanced: nothing to restore
        QVERIFY(!QApplication::overrideCursor());
    }
};

QTEST_MAIN(QtDialogsTest)
#include "test_qt_dialogs.moc"
