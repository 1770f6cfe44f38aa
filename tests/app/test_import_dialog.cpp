// The Qt dialog of the import, answered from a timer while it is open.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "app/import_dialog.h"
#include "app_test_support.h"

using namespace tovik;
using namespace tovik::testing;

namespace {

template <typename W>
W* field(QWidget* dialog, const char* name) {
    return dialog->findChild<W*>(QString::fromLatin1(name));
}

void pressOk(QWidget* dialog) {
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

}  // namespace

class ImportDialogTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theProfileFoundIsChosenAndTheAnswersMakeTheRequest() {
        QWidget owner;
        QtImportDialog dialog(&owner);
        const std::vector<BrowserProfile> found{
            {Browser::Firefox, "Firefox (a.default)", "/home/ana/.mozilla/firefox/a.default"}};
        whenModalOpens([](QWidget* d) {
            QCOMPARE(field<QComboBox>(d, "Navigateur")->currentIndex(), 1);
            QCOMPARE(field<QComboBox>(d, "Profil")->currentText(),
                     QStringLiteral("/home/ana/.mozilla/firefox/a.default"));
            QCOMPARE(field<QSpinBox>(d, "Pause")->value(), 30);
            field<QLineEdit>(d, "Utilisateur")->setText(QStringLiteral("élève 1"));
            field<QLineEdit>(d, "Du")->setText(QStringLiteral("01/03/2026"));
            field<QSpinBox>(d, "Pause")->setValue(20);
            pressOk(d);
        });
        const auto request = dialog.ask(found);
        QVERIFY(request);
        QCOMPARE(request->browser, Browser::Firefox);
        QCOMPARE(request->profile, std::string("/home/ana/.mozilla/firefox/a.default"));
        QCOMPARE(request->user, std::string("\xE9l\xE8ve 1"));
        QVERIFY(request->since && request->since->month == 3 && !request->until);
        QCOMPARE(request->gapMinutes, std::int64_t{20});
        QVERIFY(!request->excludeFile);
    }

    void aWrongDateIsSaidAndTheDialogStays() {
        QWidget owner;
        QtImportDialog dialog(&owner);
        whenModalOpens([](QWidget* d) {
            field<QComboBox>(d, "Profil")->setEditText(QStringLiteral("/tmp/History"));
            field<QLineEdit>(d, "Utilisateur")->setText(QStringLiteral("ana"));
            field<QLineEdit>(d, "Au")->setText(QStringLiteral("hier"));
            whenModalOpens([d](QWidget* box) {
                QVERIFY(qobject_cast<QMessageBox*>(box));
                QVERIFY(qobject_cast<QMessageBox*>(box)->text().contains(QStringLiteral("hier")));
                qobject_cast<QMessageBox*>(box)->accept();
                QTimer::singleShot(0, d, [d] { qobject_cast<QDialog*>(d)->reject(); });
            });
            pressOk(d);
        });
        QVERIFY(!dialog.ask({}));
    }
};

QTEST_MAIN(ImportDialogTest)
#include "test_import_dialog.moc"
