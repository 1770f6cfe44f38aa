// The keyboard and the mouse in the main window's boxes and lists: a paste from an empty clipboard
// or selection never ends the program (Qt 6.4 ends it when a box pastes a clipboard without any
// format, as X11 gives it), boxes that only show take no paste, Tab leaves the report area, and the
// first arrow key in a list chooses its first item.
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include "app/about_window.h"
#include "app/main_window.h"
#include "app_test_support.h"
#include "text/cp1252.h"

using namespace tovik;
using namespace tovik::testing;

namespace {

// What a clipboard nobody owns looks like to Qt on X11: data without any format.
void emptyClipboard() {
    QGuiApplication::clipboard()->setMimeData(new QMimeData);
}

// Every way of pasting into `box`: the keys, the middle button, the menu's "Coller".
void pasteEveryWay(QPlainTextEdit* box) {
    box->setFocus();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    QTest::keyClick(box, Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::mouseClick(box->viewport(), Qt::MiddleButton, {}, QPoint(10, 10));
    QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(10, 10),
                                box->viewport()->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(box->viewport(), &menuEvent);
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        for (QAction* action : menu->actions())
            if (action->objectName() == QLatin1String("edit-paste") && action->isEnabled())
                action->trigger();
        menu->close();
    }
}

// A drag that enters the box, moves in it and is dropped there.
void dropOn(QPlainTextEdit* box, const QMimeData* data) {
    const QPoint at(5, 5);
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, {});
    QApplication::sendEvent(box->viewport(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction, data, Qt::LeftButton, {});
    QApplication::sendEvent(box->viewport(), &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, {});
    QApplication::sendEvent(box->viewport(), &drop);
}

}  // namespace

class TextBoxesAndKeysTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pastingNothingOrIntoAShowingBoxChangesNothing() {
        TestProgram t;
        t.temp.write("users/analyses.txt", "rapport\r\n");
        MainWindow window(t.program, t.recordingViewer());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        AboutWindow about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        struct Box {
            const char* what;
            QPlainTextEdit* box;
        };
        for (const Box& b :
             {Box{"folder", window.folderBox}, Box{"report", window.selectionPanel->reportBox},
              Box{"about", about.textBox}}) {
            const QString before = b.box->toPlainText();
            emptyClipboard();
            pasteEveryWay(b.box);  // the program is still here
            QVERIFY2(b.box->toPlainText() == before, b.what);
        }
    }

    void onlyTheReportAreaTakesPastedText() {
        TestProgram t;
        MainWindow window(t.program, t.recordingViewer());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QGuiApplication::clipboard()->setText(QStringLiteral("collé"));

        GuardedTextBox* folder = window.folderBox;
        const QString folderBefore = folder->toPlainText();
        QVERIFY(folder->isReadOnly());
        QVERIFY(!folder->acceptDrops());
        pasteEveryWay(folder);
        QCOMPARE(folder->toPlainText(), folderBefore);

        GuardedTextBox* report = window.selectionPanel->reportBox;
        QVERIFY(!report->isReadOnly());
        report->setFocus();
        QTest::keyClick(report, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(report->toPlainText(), QStringLiteral("collé"));
        // A drop is text only; anything else is refused.
        QMimeData image;
        image.setImageData(QImage(2, 2, QImage::Format_RGB32));
        QMimeData text;
        text.setText(QStringLiteral(" déposé"));
        dropOn(report, &image);
        QCOMPARE(report->toPlainText(), QStringLiteral("collé"));
        dropOn(report, &text);
        QVERIFY(report->toPlainText().contains(QStringLiteral(" déposé")));
    }

    // Tab moves on from the report area, as from every other control, and inserts nothing.
    void tabLeavesTheReportArea() {
        TestProgram t;
        MainWindow window(t.program, t.recordingViewer());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        GuardedTextBox* report = window.selectionPanel->reportBox;
        report->setFocus();
        QTRY_VERIFY(report->hasFocus());
        QTest::keyClick(report, Qt::Key_Tab);
        QVERIFY(!report->hasFocus());
        QVERIFY(!report->toPlainText().contains(QLatin1Char('\t')));
    }

    // The list made its first item current when it got the keyboard: the first Down arrow
    // chooses that item, the next one moves on.
    void firstArrowChoosesTheFirstItem() {
        TestProgram t;
        t.temp.write("users/Users.txt", crlf({"alice", "bruno", "chloe"}));
        t.addUser("alice", {"10:00:00", "11:00:00", "12:00:00"});
        MainWindow window(t.program, t.recordingViewer());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QListWidget* users = window.selectionPanel->userList;
        users->setFocus();
        QTRY_VERIFY(users->hasFocus());
        QTest::keyClick(users, Qt::Key_Down);
        QCOMPARE(users->currentRow(), 0);
        QCOMPARE(window.presenter().chosenUser(), std::string("alice"));
        QTest::keyClick(users, Qt::Key_Down);
        QCOMPARE(window.presenter().chosenUser(), std::string("bruno"));

        QTest::keyClick(users, Qt::Key_Up);  // back to alice: her sessions are listed
        QListWidget* sessions = window.selectionPanel->sessionList;
        QCOMPARE(sessions->count(), 3);
        sessions->setFocus();
        QTRY_VERIFY(sessions->hasFocus());
        QTest::keyClick(sessions, Qt::Key_Down);
        QCOMPARE(window.selectedSessions(), std::vector<std::size_t>{0});
        QTest::keyClick(sessions, Qt::Key_Down);
        QCOMPARE(window.selectedSessions(), std::vector<std::size_t>{1});
    }
};

QTEST_MAIN(TextBoxesAndKeysTest)
#include "test_text_boxes_and_keys.moc"
