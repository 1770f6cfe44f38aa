#include "app/form_wait.h"

#include <QApplication>
#include <QScreen>

#include "app/qt_text.h"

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

FormWait::FormWait()
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("FormWait"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(twips(5760), twips(1890));

    Label1 = new QLabel(QStringLiteral("  Analyse en cours"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(0, 0, twips(5775), twips(315));
    Label1->setFont(pointFont(9.75, true));
    Label1->setAutoFillBackground(true);
    QPalette band = Label1->palette();
    band.setColor(QPalette::Window, palette().color(QPalette::Active, QPalette::Highlight));
    band.setColor(QPalette::WindowText,
                  palette().color(QPalette::Active, QPalette::HighlightedText));
    Label1->setPalette(band);

    LabelCommentaire = new QLabel(QStringLiteral("Veuillez patienter"), this);
    LabelCommentaire->setObjectName(QStringLiteral("LabelCommentaire"));
    LabelCommentaire->setGeometry(twips(330), twips(525), twips(5055), twips(555));
    LabelCommentaire->setFont(pointFont(9.75, false));
    LabelCommentaire->setWordWrap(true);
    LabelCommentaire->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(twips(315), twips(1230), twips(5070), twips(330));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
}

QtProgressView::~QtProgressView() {
    close();
}

FormWait& QtProgressView::form() {
    if (!form_) form_ = new FormWait;
    return *form_;
}

void QtProgressView::open() {
    form();
    form_->ProgressBar1->setValue(0);
    centreOnScreen(*form_);
    form_->show();
    form_->raise();
    // Painted at once: the run that follows gives the event loop no other chance before a step.
    form_->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// A comment written while the window is closed is kept for the next opening, as a window that
// is made on first use would keep it.
void QtProgressView::setComment(std::string_view text) {
    form().LabelCommentaire->setText(toDisplayText(text));
}

void QtProgressView::setValue(int percent) {
    if (form_) form_->ProgressBar1->setValue(percent);
}

void QtProgressView::processEvents() {
    QCoreApplication::processEvents();
}

void QtProgressView::close() {
    if (!form_) return;
    form_->close();
    delete form_;
}

}  // namespace tovik
