// "Chronologie de la session": the menu item and when it can be used, the window drawing the
// session's timeline (tooltips, a click on a result page, the wheel), saving the picture, and a
// screenshot of the window kept with the build.
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <filesystem>

#include "app/main_window.h"
#include "app/timeline_window.h"
#include "app_test_support.h"
#include "engines/load_engines.h"
#include "text/cp1252.h"
#include "timeline/write_timeline_svg.h"

using namespace tovik;
using namespace tovik::testing;

namespace {

struct ExampleUser {
    ExampleUser() {
        std::filesystem::copy(std::string(TOVIK_SOURCE_DIR) + "/examples/Users/martin",
                              t.temp.path() + "/users/martin",
                              std::filesystem::copy_options::recursive);
        t.temp.write("users/Users.txt", crlf({"martin"}));
        loadEngines(t.program.env, std::string(TOVIK_SOURCE_DIR) + "/data", t.program.engines);
        window = std::make_unique<MainWindow>(t.program, t.recordingViewer());
    }

    void select(std::initializer_list<int> sessions) {
        auto* panel = window->selectionPanel;
        panel->userList->item(0)->setSelected(true);
        for (int row : sessions) panel->sessionList->item(row)->setSelected(true);
    }

    // The items of the scene that draw the page view `page`.
    QList<QGraphicsItem*> itemsOf(TimelineWindow* w, int page) {
        QList<QGraphicsItem*> found;
        for (QGraphicsItem* item : w->view->scene()->items())
            if (item->data(0).isValid() && item->data(0).toInt() == page) found << item;
        return found;
    }

    TestProgram t;
    std::unique_ptr<MainWindow> window;
};

int firstPage(const SessionTimeline& timeline, PageLevel level) {
    for (std::size_t i = 0; i < timeline.pages.size(); ++i)
        if (timeline.pages[i].level == level) return static_cast<int>(i);
    return -1;
}

}  // namespace

class TimelineWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void itemNeedsOneUserAndExactlyOneSession() {
        ExampleUser e;
        QAction* item = e.window->action(MenuCommand::Timeline);
        QCOMPARE(item->text(), QStringLiteral("Chronologie de la session"));
        QVERIFY(!item->isEnabled());
        e.select({});
        QVERIFY(!item->isEnabled());
        e.window->selectionPanel->sessionList->item(0)->setSelected(true);
        QVERIFY(item->isEnabled());
        e.window->selectionPanel->sessionList->item(1)->setSelected(true);
        QVERIFY(!item->isEnabled());
        e.window->selectionPanel->sessionList->item(0)->setSelected(false);
        QVERIFY(item->isEnabled());
    }

    void windowDrawsTheSessionAnalysedForIt() {
        ExampleUser e;
        e.window->show();
        QVERIFY(QTest::qWaitForWindowActive(e.window.get()));
        e.select({0});
        e.window->action(MenuCommand::Timeline)->trigger();
        TimelineWindow* w = e.window->timelineWindow();
        QVERIFY(w);
        // The window asked for comes in front of the main window, with the keyboard.
        QTRY_VERIFY(w->isActiveWindow());
        QVERIFY(!e.window->isActiveWindow());
        QVERIFY(e.t.dialogs.messages.empty());
        // No table yet: the session was analysed into a table of its own, gone afterwards; the
        // user's files and report stay as they were.
        QVERIFY(!e.t.temp.exists("users/martin/at/martin_event.csv"));
        QVERIFY(!e.t.temp.exists("users/martin/at/martin_chrono_261104_090000.tmp"));
        QVERIFY(!e.t.temp.exists("users/analyses.txt"));
        QVERIFY(e.window->menus.front()->menuAction()->isEnabled());
        const SessionTimeline& timeline = w->timeline();
        QCOMPARE(timeline.sessionLine, std::string("04/11/2026 09:00:00"));
        QVERIFY(!timeline.pages.empty());
        QVERIFY(w->windowTitle().contains(QStringLiteral("04/11/2026 09:00:00")));

        // Every page view is drawn, with its tooltip.
        for (std::size_t i = 0; i < timeline.pages.size(); ++i) {
            const auto items = e.itemsOf(w, static_cast<int>(i));
            QVERIFY(!items.isEmpty());
            const QString tip = items.first()->toolTip();
            QVERIFY(tip.contains(q(timeline.pages[i].url)));
            QVERIFY(tip.contains(q("Durée d'affichage"_cp)));
        }

        // A click on a result page shows its query.
        const int results = firstPage(timeline, PageLevel::EngineResults);
        QVERIFY(results >= 0);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // The screenshot kept with the build (looked at, never compared).
        const std::string artefacts = std::string(TOVIK_PROGRAM_DIR) + "/../artefacts";
        std::filesystem::create_directories(artefacts);
        w->resize(1200, 700);
        QVERIFY(w->grab().save(QString::fromStdString(artefacts + "/timeline_window.png")));
        QGraphicsItem* bar = e.itemsOf(w, results).first();
        const QPoint at = w->view->mapFromScene(bar->sceneBoundingRect().center());
        QTest::mouseClick(w->view->viewport(), Qt::LeftButton, {}, at);
        QVERIFY(
            w->queryLabel->text().contains(q(timeline.pages[std::size_t(results)].searchEquation)));

        // The wheel zooms.
        const double before = w->view->transform().m11();
        QWheelEvent wheel(QPointF(50, 50), w->view->viewport()->mapToGlobal(QPointF(50, 50)),
                          QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(w->view->viewport(), &wheel);
        QVERIFY(w->view->transform().m11() > before);
    }

    // On a small screen (the test platform's is 800 × 600) the window fits inside it, opens with
    // the whole session across it, and zooms with the keys; the equations drawn never run into
    // one another nor out of the picture.
    void opensWholeInsideTheScreenAndZoomsWithTheKeys() {
        ExampleUser e;
        e.select({0});
        e.window->action(MenuCommand::Timeline)->trigger();
        TimelineWindow* w = e.window->timelineWindow();
        QVERIFY(w);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QRect area = w->screen()->availableGeometry();
        QVERIFY(area.contains(w->geometry()));

        TimelineView* view = w->view;
        const QRectF picture = view->scene()->sceneRect();
        QVERIFY(view->fitsWidth());
        const QPoint end = view->mapFromScene(picture.topRight());
        QVERIFY2(end.x() <= view->viewport()->width() + 1, "the session's end is in sight");
        const double fit = view->transform().m11();
        QVERIFY(fit < 1.0);

        view->setFocus();
        QTest::keyClick(view, Qt::Key_Plus, Qt::ControlModifier);
        QVERIFY(view->transform().m11() > fit);
        QVERIFY(!view->fitsWidth());
        const double larger = view->transform().m11();
        QTest::keyClick(view, Qt::Key_Minus, Qt::ControlModifier);
        QVERIFY(view->transform().m11() < larger);
        QTest::keyClick(view, Qt::Key_Equal, Qt::ControlModifier);
        QVERIFY(qFuzzyCompare(view->transform().m11(), larger));
        QTest::keyClick(view, Qt::Key_0, Qt::ControlModifier);
        QVERIFY(view->fitsWidth());
        QVERIFY(qFuzzyCompare(view->transform().m11(), fit));
        w->zoomInButton->click();
        QVERIFY(view->transform().m11() > fit);
        w->fitButton->click();
        QVERIFY(qFuzzyCompare(view->transform().m11(), fit));

        QList<QRectF> words;
        for (QGraphicsItem* item : view->scene()->items())
            if (item->data(0).isValid() && dynamic_cast<QGraphicsSimpleTextItem*>(item))
                words << item->sceneBoundingRect();
        QVERIFY(!words.isEmpty());
        for (qsizetype i = 0; i < words.size(); ++i) {
            QVERIFY(picture.contains(words[i]));
            for (qsizetype j = 0; j < i; ++j) QVERIFY(!words[i].intersects(words[j]));
        }
    }

    void savesTheSvgOfTheCoreOrAPng() {
        ExampleUser e;
        e.select({0});
        e.window->action(MenuCommand::Timeline)->trigger();
        TimelineWindow* w = e.window->timelineWindow();
        QVERIFY(w);
        e.window->show();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));

        const std::string svgPath = e.t.temp.path() + "/image.svg";
        e.t.dialogs.saveAnswers.push_back(svgPath);
        w->saveButton->click();
        QCOMPARE(e.t.dialogs.saveRequests.size(), std::size_t(1));
        const SaveFileRequest& asked = e.t.dialogs.saveRequests[0];
        QCOMPARE(asked.proposedName, std::string("martin_chrono_261104_090000.svg"));
        QCOMPARE(asked.initialFolder, e.t.temp.path() + "/users\\martin\\at");
        QCOMPARE(e.t.temp.read("image.svg"), writeTimelineSvg(w->timeline()));
        // The dialog gone, the picture is still the window in front, not the main window.
        QTRY_VERIFY(w->isActiveWindow());

        QVERIFY(w->saveImage(e.t.temp.path() + "/image.PNG"));
        QImage png(QString::fromStdString(e.t.temp.path() + "/image.PNG"));
        QVERIFY(!png.isNull());
        QCOMPARE(png.size(), w->view->scene()->sceneRect().size().toSize());

        QVERIFY(!w->saveImage(e.t.temp.path() + "/absent/image.svg"));
        QCOMPARE(e.t.dialogs.messages.size(), std::size_t(1));
        QCOMPARE(e.t.dialogs.messages[0].icon, Icon::Error);
    }
};

QTEST_MAIN(TimelineWindowTest)
#include "test_timeline_window.moc"
