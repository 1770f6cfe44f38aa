// The progress window as a run's progress drives it.
#include <QTest>

#include "app/progress_window.h"
#include "app_test_support.h"
#include "platform/run_progress.h"
#include "text/cp1252.h"

using namespace tovik;
using namespace tovik::testing;

class ProgressWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aRunShowsTheWindowMovesTheBarAndClosesIt() {
        QtProgressView view;
        RunProgress bar(view);
        bar.start(40);
        QPointer<ProgressWindow> progressWindow = view.window();
        QVERIFY(progressWindow);
        QVERIFY(progressWindow->isVisible());
        QCOMPARE(progressWindow->size(), QSize(384, 126));
        QCOMPARE(progressWindow->headerLabel->text(), QStringLiteral("  Analyse en cours"));
        QVERIFY(progressWindow->headerLabel->font().bold());
        QCOMPARE(progressWindow->commentLabel->text(), QStringLiteral("Veuillez patienter"));
        QCOMPARE(progressWindow->progressBar->minimum(), 0);
        QCOMPARE(progressWindow->progressBar->maximum(), 100);
        QCOMPARE(progressWindow->progressBar->value(), 0);
        QVERIFY(!(progressWindow->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(progressWindow->windowFlags() & Qt::WindowMinMaxButtonsHint));

        bar.setComment("Session du 12/03/2002\r\n10:15:30");
        QCOMPARE(progressWindow->commentLabel->text(),
                 QStringLiteral("Session du 12/03/2002\n10:15:30"));
        for (double percent : {0.4, 0.9, 1.0, 1.5, 2.7}) bar.advance(percent);
        QCOMPARE(progressWindow->progressBar->value(), 3);
        bar.advance(12.5);
        QCOMPARE(progressWindow->progressBar->value(), 12);

        // A first line too long for the window is shortened in its middle: the last line stays
        // in sight.
        bar.setComment(
            "Réalisation du fichier d'analyse globale.session du 04/11/2026 09:00:00\r\n"
            "Veuiller patienter ..."_cp);
        QLabel* comment = progressWindow->commentLabel;
        const QStringList lines = comment->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), qsizetype(2));
        QVERIFY2(lines[0].startsWith(q("Réalisation"_cp)), qPrintable(lines[0]));
        QVERIFY2(lines[0].endsWith(QStringLiteral("09:00:00")), qPrintable(lines[0]));
        QCOMPARE(lines[1], QStringLiteral("Veuiller patienter ..."));
        for (const QString& line : lines)
            QVERIFY(QFontMetrics(comment->font()).horizontalAdvance(line) <= comment->width());
        QVERIFY(comment->sizeHint().height() <= comment->height());

        bar.close();
        QVERIFY(!progressWindow);
        QVERIFY(!view.window());
    }

    void nothingIsShownWithoutItems() {
        QtProgressView view;
        RunProgress bar(view);
        bar.start(0);
        bar.advance(50);
        bar.close();
        QVERIFY(!view.window());
    }

    // The window is opened again for the next step of a run, with its first comment.
    void reopenedAfterClose() {
        QtProgressView view;
        RunProgress bar(view);
        bar.start(2);
        bar.setComment("premier");
        bar.advance(50);
        bar.close();
        bar.restart();
        QVERIFY(view.window());
        QCOMPARE(view.window()->commentLabel->text(), QStringLiteral("Veuillez patienter"));
        QCOMPARE(view.window()->progressBar->value(), 0);
        bar.close();
    }
};

QTEST_MAIN(ProgressWindowTest)
#include "test_progress_window.moc"
