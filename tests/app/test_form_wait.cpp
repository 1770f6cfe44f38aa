// The progress window as the WaitBar module drives it.
#include <QTest>

#include "app/form_wait.h"
#include "app_test_support.h"
#include "platform/wait_bar.h"

using namespace tovik;
using namespace tovik::testing;

class FormWaitTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aRunShowsTheWindowMovesTheBarAndClosesIt() {
        QtProgressView view;
        WaitBar bar(view);
        bar.WaitBarTotal = 40;
        bar.OpenWaitBar();
        QPointer<FormWait> form = view.window();
        QVERIFY(form);
        QVERIFY(form->isVisible());
        QCOMPARE(form->size(), QSize(384, 126));
        QCOMPARE(form->Label1->text(), QStringLiteral("  Analyse en cours"));
        QVERIFY(form->Label1->font().bold());
        QCOMPARE(form->LabelCommentaire->text(), QStringLiteral("Veuillez patienter"));
        QCOMPARE(form->ProgressBar1->minimum(), 0);
        QCOMPARE(form->ProgressBar1->maximum(), 100);
        QCOMPARE(form->ProgressBar1->value(), 0);
        QVERIFY(!(form->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(form->windowFlags() & Qt::WindowMinMaxButtonsHint));

        bar.setComment("Session du 12/03/2002\r\n10:15:30");
        QCOMPARE(form->LabelCommentaire->text(), QStringLiteral("Session du 12/03/2002\n10:15:30"));
        for (double percent : {0.4, 0.9, 1.0, 1.5, 2.7}) bar.StepWaitBar(bar.WaitBarStep, percent);
        QCOMPARE(form->ProgressBar1->value(), 3);
        QCOMPARE(bar.WaitBarStep, std::int16_t(3));
        bar.StepWaitBar(bar.WaitBarStep, 12.5);
        QCOMPARE(form->ProgressBar1->value(), 12);

        bar.CloseWaitBar();
        QVERIFY(!form);
        QVERIFY(!view.window());
    }

    void nothingIsShownWithoutItems() {
        QtProgressView view;
        WaitBar bar(view);
        bar.WaitBarTotal = 0;
        bar.WaitBarStep = 7;
        bar.OpenWaitBar();
        bar.StepWaitBar(bar.WaitBarStep, 50);
        bar.CloseWaitBar();
        QVERIFY(!view.window());
        QCOMPARE(bar.WaitBarStep, std::int16_t(0));
    }

    // The window is opened again for the next step of a run, with its first comment.
    void reopenedAfterClose() {
        QtProgressView view;
        WaitBar bar(view);
        bar.WaitBarTotal = 2;
        bar.OpenWaitBar();
        bar.setComment("premier");
        bar.StepWaitBar(bar.WaitBarStep, 50);
        bar.CloseWaitBar();
        bar.OpenWaitBar();
        QVERIFY(view.window());
        QCOMPARE(view.window()->LabelCommentaire->text(), QStringLiteral("Veuillez patienter"));
        QCOMPARE(view.window()->ProgressBar1->value(), 0);
        bar.CloseWaitBar();
    }
};

QTEST_MAIN(FormWaitTest)
#include "test_form_wait.moc"
