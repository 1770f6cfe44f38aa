#include "app/progress_window.h"

#include <QApplication>
#include <QScreen>

#include "app/qt_text.h"
#include "presenter/window_texts.h"

namespace tovik {

namespace {

QFont pointFont(double points, bool bold) {
    QFont font = QApplication::font();
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void centreOnScreen(QWidget& window) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect area = screen->availableGeometry();
    window.move(area.center() - QPoint(window.width() / 2, window.height() / 2));
}

}  // namespace

ProgressWindow::ProgressWindow()
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("FormWait"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(twips(5760), twips(1890));

    headerLabel = new QLabel(QStringLiteral("  Analyse en cours"), this);
    headerLabel->setObjectName(QStringLiteral("Label1"));
    headerLabel->setGeometry(0, 0, twips(5775), twips(315));
    headerLabel->setFont(pointFont(9.75, true));
    headerLabel->setAutoFillBackground(true);
    QPalette band = headerLabel->palette();
    band.setColor(QPalette::Window, palette().color(QPalette::Active, QPalette::Highlight));
    band.setColor(QPalette::WindowText,
                  palette().color(QPalette::Active, QPalette::HighlightedText));
    headerLabel->setPalette(band);

    commentLabel = new QLabel(QStringLiteral("Veuillez patienter"), this);
    commentLabel->setObjectName(QStringLiteral("LabelCommentaire"));
    commentLabel->setGeometry(twips(330), twips(525), twips(5055), twips(555));
    commentLabel->setFont(pointFont(9.75, false));
    // Each line on one line: a wrapped long line would push the last one out of the window.
    commentLabel->setWordWrap(false);
    commentLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    progressBar = new QProgressBar(this);
    progressBar->setObjectName(QStringLiteral("ProgressBar1"));
    progressBar->setGeometry(twips(315), twips(1230), twips(5070), twips(330));
    progressBar->setRange(0, 100);
    progressBar->setValue(0);
    progressBar->setTextVisible(false);
}

QtProgressView::~QtProgressView() {
    close();
}

ProgressWindow& QtProgressView::progressWindow() {
    if (!window_) window_ = new ProgressWindow;
    return *window_;
}

void QtProgressView::open() {
    progressWindow();
    window_->progressBar->setValue(0);
    centreOnScreen(*window_);
    window_->show();
    window_->raise();
    // Painted at once: the run that follows gives the event loop no other chance before a step.
    window_->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// A comment written while the window is closed is kept for the next opening, as a window that
// is made on first use would keep it.
void QtProgressView::setComment(std::string_view text) {
    QLabel* label = progressWindow().commentLabel;
    const QFontMetrics metrics(label->font());
    QStringList shown;
    for (const std::string& line : progressCommentLines(text))
        shown << metrics.elidedText(toQString(line), Qt::ElideMiddle, label->width());
    label->setText(shown.join(QLatin1Char('\n')));
}

void QtProgressView::setValue(int percent) {
    if (window_) window_->progressBar->setValue(percent);
}

void QtProgressView::processEvents() {
    QCoreApplication::processEvents();
}

void QtProgressView::close() {
    if (!window_) return;
    window_->close();
    delete window_;
}

}  // namespace tovik
