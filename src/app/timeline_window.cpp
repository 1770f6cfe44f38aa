#include "app/timeline_window.h"

#include <QAction>
#include <QBrush>
#include <QGraphicsEllipseItem>
#include <QGraphicsItemGroup>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <optional>

#include "app/qt_text.h"
#include "app/screen_fit.h"
#include "run/timeline_command.h"
#include "text/box_titles.h"
#include "text/cp1252.h"
#include "text/paths.h"
#include "text/text.h"
#include "timeline/clock_ticks.h"
#include "timeline/site_colour.h"
#include "timeline/text_width.h"
#include "timeline/timeline_drawing.h"
#include "timeline/timeline_geometry.h"
#include "timeline/timeline_texts.h"

namespace tovik {

namespace {

using Section = TimelineGeometry::LegendSection;

// Which page view an item of the scene draws.
constexpr int kPageKey = 0;

QColor colourOf(std::string_view hex) {
    return {QString::fromLatin1(hex.data(), static_cast<qsizetype>(hex.size()))};
}

QString tooltip(const std::vector<std::string>& lines) {
    QStringList shown;
    for (const auto& line : lines) shown << toQString(line);
    return shown.join(QLatin1Char('\n'));
}

// The picture's widths are Arial's (see text_width.h): the drawing asks for Arial, or a font of the
// same widths, and a text is still cut to its room when the font found is wider.
QFont defaultFont(double pixels = TimelineGeometry::kTextSize) {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(static_cast<int>(pixels));
    return font;
}

QString elided(std::string_view cp1252, const QFont& font, double width) {
    return QFontMetricsF(font).elidedText(toQString(cp1252), Qt::ElideRight, width + 0.5);
}

// The brush laid over a site's colour past the palette's colours.
std::optional<QBrush> patternBrush(SitePattern pattern) {
    switch (pattern) {
        case SitePattern::Stripes:
            return QBrush(Qt::white, Qt::BDiagPattern);
        case SitePattern::CrossHatch:
            return QBrush(Qt::white, Qt::CrossPattern);
        case SitePattern::Plain:
            break;
    }
    return std::nullopt;
}

class SceneWriter final : public TimelineDrawing {
public:
    SceneWriter(QGraphicsScene& scene, const SessionTimeline& timeline)
        : s_(scene), t_(timeline), g_(timeline) {}

    void write() {
        s_.setSceneRect(0, 0, g_.width(), g_.height());
        s_.setBackgroundBrush(Qt::white);
        QFont bold = defaultFont(TimelineGeometry::kTitleSize);
        bold.setBold(true);
        fittedText(10, TimelineGeometry::kTitleBaseline, timelineTitle(t_), bold,
                   fitText(timelineTitle(t_), TimelineGeometry::kTitleSize, g_.width() - 20, true),
                   g_.width() - 20);
        drawParts();
    }

private:
    // Placed by its baseline, as an SVG text is.
    QGraphicsSimpleTextItem* text(double x, double baseline, std::string_view cp1252,
                                  const QFont& font = defaultFont(), Qt::Alignment align = {}) {
        auto* item = s_.addSimpleText(toQString(cp1252), font);
        const QFontMetricsF metrics(font);
        double left = x;
        if (align & Qt::AlignRight) left -= item->boundingRect().width();
        if (align & Qt::AlignHCenter) left -= item->boundingRect().width() / 2;
        item->setPos(left, baseline - metrics.ascent());
        return item;
    }

    // A text cut to its room (`shown`, then Qt's own eliding for a wider font); a cut text has the
    // whole one as its tooltip.
    QGraphicsSimpleTextItem* fittedText(double x, double baseline, std::string_view whole,
                                        const QFont& font, std::string_view shown, double room,
                                        Qt::Alignment align = {}) {
        auto* item = text(x, baseline, {}, font, {});
        item->setText(elided(shown, font, room));
        const QFontMetricsF metrics(font);
        double left = x;
        if (align & Qt::AlignRight) left -= item->boundingRect().width();
        item->setPos(left, baseline - metrics.ascent());
        if (item->text() != toQString(whole)) item->setToolTip(toQString(whole));
        return item;
    }

    void sitePattern(const SiteColour& colour, const QRectF& area) {
        if (const std::optional<QBrush> brush = patternBrush(colour.pattern))
            s_.addRect(area, Qt::NoPen, *brush);
    }

    void bands() override {
        for (auto kind : {SequenceSpan::Kind::Navigation, SequenceSpan::Kind::NoteTaking})
            text(TimelineGeometry::kLeft - 8, g_.bandTop(kind) + 11,
                 kind == SequenceSpan::Kind::Navigation ? kNavigationBandLabel
                                                        : kNoteTakingBandLabel,
                 defaultFont(), Qt::AlignRight);
        for (const auto& span : t_.spans) {
            const bool navigation = span.kind == SequenceSpan::Kind::Navigation;
            QPen pen(QColor(0x55, 0x55, 0x55));
            if (!span.closed) pen.setStyle(Qt::DashLine);
            auto* item =
                s_.addRect(g_.x(span.start), g_.bandTop(span.kind),
                           g_.x(span.end) - g_.x(span.start), TimelineGeometry::kBandHeight, pen,
                           navigation ? QColor(0xcf, 0xe3, 0xf7) : QColor(0xf7, 0xe7, 0xb4));
            item->setToolTip(toQString(spanTooltip(t_, span)));
        }
    }

    void lanes() override {
        const double right = g_.width() - TimelineGeometry::kRight;
        const QPen pen(QColor(0xdd, 0xdd, 0xdd));
        for (std::size_t i = 0; i < t_.lanes.size(); ++i) {
            s_.addLine(TimelineGeometry::kLeft, g_.laneTop(i), right, g_.laneTop(i), pen);
            const std::string label = laneLabel(t_.lanes[i]);
            const double room = TimelineGeometry::kLeft - 16;
            fittedText(TimelineGeometry::kLeft - 8, g_.barTop(i) + 12, label, defaultFont(),
                       fitText(label, TimelineGeometry::kTextSize, room), room, Qt::AlignRight);
        }
        s_.addLine(TimelineGeometry::kLeft, g_.lanesBottom(), right, g_.lanesBottom(), pen);
    }

    void axis() override {
        const double y = g_.axisY();
        s_.addLine(TimelineGeometry::kLeft, y, g_.width() - TimelineGeometry::kRight, y);
        for (const auto& tick : clockTicks(t_)) {
            const double x = g_.x(tick.at);
            s_.addLine(x, g_.lanesTop(), x, y, QPen(QColor(0xee, 0xee, 0xee)));
            s_.addLine(x, y, x, y + 5);
            text(x, y + 18, tick.label, defaultFont(), Qt::AlignHCenter);
        }
    }

    QGraphicsItem* resultMarker(double x, double y) {
        return s_.addPolygon(
            QPolygonF({QPointF(x - 4, y - 4), QPointF(x + 4, y - 4), QPointF(x, y + 3)}),
            QPen(Qt::black), QBrush(Qt::black));
    }

    void pages() override {
        for (std::size_t i = 0; i < t_.pages.size(); ++i) page(i);
    }

    QGraphicsRectItem* bar(const PageView& page) {
        const QColor colour = colourOf(kSitePalette[page.colour.colour]);
        const QRectF area(g_.x(page.start), g_.barTop(page.lane), g_.barWidth(page),
                          TimelineGeometry::kBarHeight);
        if (page.displayTime) return s_.addRect(area, Qt::NoPen, colour);
        QColor light = colour;
        light.setAlphaF(0.35);
        QPen pen(colour);
        pen.setStyle(Qt::DashLine);
        return s_.addRect(area, pen, light);
    }

    void page(std::size_t i) {
        const PageView& page = t_.pages[i];
        const double x = g_.x(page.start);
        const double markerY = g_.markerY(page.lane);
        QList<QGraphicsItem*> parts;
        QGraphicsRectItem* pageBar = bar(page);
        parts << pageBar;
        if (const std::optional<QBrush> brush = patternBrush(page.colour.pattern))
            parts << s_.addRect(pageBar->rect(), Qt::NoPen, *brush);
        if (page.level == PageLevel::EngineCall) {
            parts << s_.addEllipse(x - 3.5, markerY - 3.5, 7, 7, QPen(Qt::black), Qt::white);
        } else if (page.level == PageLevel::EngineResults) {
            parts << resultMarker(x, markerY);
        }
        if (const EquationLabel* label = g_.equationLabel(i)) {
            const QFont font = defaultFont(kEquationFontSize);
            auto* item = text(label->x, g_.equationBaseline(page.lane, label->row), {}, font);
            item->setText(elided(label->text, font, label->width));
            parts << item;
        }
        const QString tip = tooltip(pageTooltipLines(t_, page));
        for (QGraphicsItem* part : parts) {
            part->setToolTip(tip);
            part->setData(kPageKey, static_cast<int>(i));
        }
    }

    void marks() override {
        const double top = g_.bandTop(SequenceSpan::Kind::Navigation) - 4;
        auto label = g_.markLabels().begin();
        for (std::size_t i = 0; i < t_.marks.size(); ++i) {
            const TimelineMark& mark = t_.marks[i];
            const double x = g_.x(mark.at);
            const bool notes = mark.kind == TimelineMark::Kind::NoteTaking;
            const QColor colour = notes ? QColor(0xb8, 0x86, 0x0b) : QColor(0x8b, 0, 0);
            QPen pen(colour, notes ? 1 : 2);
            if (notes) pen.setStyle(Qt::DashLine);
            s_.addLine(x, top, x, g_.lanesBottom(), pen);
            if (label == g_.markLabels().end() || label->mark != i) continue;
            text(label->x, g_.markLabelBaseline(),
                 notes ? kNoteTakingMarkLabel : kSessionEndMarkLabel,
                 defaultFont(TimelineGeometry::kMarkTextSize))
                ->setBrush(colour);
            ++label;
        }
    }

    void legend() override {
        QFont bold = defaultFont();
        bold.setBold(true);
        text(g_.legendEntryX(0), g_.legendHeadingY(Section::Sites), kSitesHeading, bold);
        for (std::size_t i = 0; i < t_.sites.size(); ++i) {
            const double x = g_.legendEntryX(i), y = g_.legendEntryY(Section::Sites, i);
            const QRectF swatch(x, y + 3, 12, 12);
            s_.addRect(swatch, Qt::NoPen, colourOf(kSitePalette[t_.sites[i].colour.colour]));
            sitePattern(t_.sites[i].colour, swatch);
            legendText(x + TimelineGeometry::kLegendTextOffset, y + 13, siteLegendText(t_.sites[i]),
                       g_.legendTextWidth());
        }
        if (t_.sites.empty())
            text(g_.legendEntryX(0), g_.legendEntryY(Section::Sites, 0) + 13, kNoSite);
        text(g_.legendEntryX(0), g_.legendHeadingY(Section::Engines), kEnginesHeading, bold);
        for (std::size_t i = 0; i < t_.engines.size(); ++i)
            legendText(g_.legendEntryX(i), g_.legendEntryY(Section::Engines, i) + 13,
                       engineLegendText(t_.engines[i]),
                       g_.legendTextWidth() + TimelineGeometry::kLegendTextOffset);
        if (t_.engines.empty())
            text(g_.legendEntryX(0), g_.legendEntryY(Section::Engines, 0) + 13, kNoEngine);
        text(g_.legendEntryX(0), g_.legendHeadingY(Section::Key), kKeyHeading, bold);
        for (std::size_t i = 0; i < kKeyTexts.size(); ++i) {
            const double x = g_.legendEntryX(i), y = g_.legendEntryY(Section::Key, i);
            keySymbol(i, x + 6, y + 9);
            text(x + 18, y + 13, kKeyTexts[i]);
        }
    }

    void legendText(double x, double baseline, const std::string& whole, double room) {
        fittedText(x, baseline, whole, defaultFont(),
                   fitText(whole, TimelineGeometry::kTextSize, room), room);
    }

    void keySymbol(std::size_t entry, double x, double y) {
        switch (entry) {
            case 0:
                s_.addEllipse(x - 3.5, y - 3.5, 7, 7, QPen(Qt::black), Qt::white);
                break;
            case 1:
                static_cast<void>(resultMarker(x, y));
                break;
            case 2: {
                QPen pen(Qt::gray);
                pen.setStyle(Qt::DashLine);
                QColor light(Qt::gray);
                light.setAlphaF(0.35);
                s_.addRect(x - 3, y - 6, TimelineGeometry::kUnmeasuredBarWidth, 12, pen, light);
                break;
            }
            case 3: {
                QPen pen(QColor(0xb8, 0x86, 0x0b));
                pen.setStyle(Qt::DashLine);
                s_.addLine(x, y - 7, x, y + 7, pen);
                break;
            }
            case 4:
                s_.addLine(x, y - 7, x, y + 7, QPen(QColor(0x8b, 0, 0), 2));
                break;
            default: {
                QPen pen(QColor(0x55, 0x55, 0x55));
                pen.setStyle(Qt::DashLine);
                s_.addRect(x - 6, y - 5, 12, 10, pen, Qt::white);
                break;
            }
        }
    }

    QGraphicsScene& s_;
    const SessionTimeline& t_;
    TimelineGeometry g_;
};

}  // namespace

TimelineView::TimelineView(QWidget* parent) : QGraphicsView(parent) {
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    setRenderHint(QPainter::Antialiasing);
    setDragMode(QGraphicsView::ScrollHandDrag);
    // The picture from its top left: blank space, when the window is taller, goes below it.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TimelineView::zoom(double factor, bool aroundPointer) {
    // Neither so small that the drawing vanishes nor so large that one second fills the screen.
    const double current = transform().m11();
    if (current * factor < 0.1 || current * factor > 200.0) return;
    fitting_ = false;
    setTransformationAnchor(aroundPointer ? QGraphicsView::AnchorUnderMouse
                                          : QGraphicsView::AnchorViewCenter);
    scale(factor, factor);
}

void TimelineView::fitToWidth() {
    fitting_ = true;
    const QRectF picture = sceneRect();
    const QRect area = contentsRect();
    if (picture.width() <= 0 || area.width() <= 0) return;
    // Room for the vertical scroll bar when the picture at that width is taller than the view,
    // so that no horizontal one is needed.
    double factor = area.width() / picture.width();
    if (picture.height() * factor > area.height())
        factor = (area.width() - verticalScrollBar()->sizeHint().width()) / picture.width();
    resetTransform();
    scale(factor, factor);
    centerOn(picture.center().x(), picture.top());
}

void TimelineView::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    if (fitting_) fitToWidth();
}

void TimelineView::wheelEvent(QWheelEvent* event) {
    const int delta = event->angleDelta().y();
    if (delta == 0) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    zoom(delta > 0 ? 1.25 : 0.8, true);
    event->accept();
}

void TimelineView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        for (QGraphicsItem* item : items(event->position().toPoint())) {
            const QVariant page = item->data(kPageKey);
            if (page.isValid()) {
                Q_EMIT pageClicked(page.toInt());
                break;
            }
        }
    }
    QGraphicsView::mousePressEvent(event);
}

TimelineWindow::TimelineWindow(Env& env, SessionTimeline timeline, std::string imagePath,
                               QWidget* parent)
    : QWidget(parent, Qt::Window),
      env_(env),
      timeline_(std::move(timeline)),
      imagePath_(std::move(imagePath)) {
    setObjectName(QStringLiteral("FormChronologie"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(toQString(timelineTitle(timeline_)));

    view = new TimelineView(this);
    view->setObjectName(QStringLiteral("VueChronologie"));
    view->setScene(new QGraphicsScene(view));
    buildScene();

    queryLabel =
        new QLabel(toQString("Cliquer sur une page de résultats pour voir sa requête."_cp), this);
    queryLabel->setObjectName(QStringLiteral("LabelRequete"));
    queryLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // On a narrow screen the text wraps rather than widening the window past the screen.
    queryLabel->setWordWrap(true);
    queryLabel->setMinimumWidth(120);
    zoomOutButton = new QPushButton(QString(QChar(0x2212)), this);  // the minus sign
    zoomOutButton->setObjectName(QStringLiteral("BoutonZoomMoins"));
    zoomOutButton->setToolTip(toQString("Réduire (Ctrl+-)"_cp));
    zoomInButton = new QPushButton(QStringLiteral("+"), this);
    zoomInButton->setObjectName(QStringLiteral("BoutonZoomPlus"));
    zoomInButton->setToolTip(QStringLiteral("Agrandir (Ctrl++)"));
    fitButton = new QPushButton(toQString("Toute la séance"_cp), this);
    fitButton->setObjectName(QStringLiteral("BoutonAjuster"));
    fitButton->setToolTip(toQString("La séance entière dans la largeur de la fenêtre (Ctrl+0)"_cp));
    for (QPushButton* button : {zoomOutButton, zoomInButton})
        button->setFixedWidth(button->sizeHint().height() + 8);
    saveButton = new QPushButton(toQString("Enregistrer l'image…"_cp), this);
    saveButton->setObjectName(QStringLiteral("BoutonEnregistrer"));

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(queryLabel, 1);
    bottom->addWidget(zoomOutButton);
    bottom->addWidget(zoomInButton);
    bottom->addWidget(fitButton);
    bottom->addWidget(saveButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view, 1);
    layout->addLayout(bottom);

    connect(view, &TimelineView::pageClicked, this, &TimelineWindow::showPage);
    connect(saveButton, &QPushButton::clicked, this, &TimelineWindow::saveImageAs);
    connect(zoomInButton, &QPushButton::clicked, view, [this] { view->zoom(1.25); });
    connect(zoomOutButton, &QPushButton::clicked, view, [this] { view->zoom(0.8); });
    connect(fitButton, &QPushButton::clicked, view, &TimelineView::fitToWidth);
    addZoomKeys();
    // As wide as the picture, no taller than the picture needs at that width.
    const QRectF picture = view->scene()->sceneRect();
    const int width = static_cast<int>(picture.width()) + 30;
    const int height = static_cast<int>(picture.height()) + bottom->sizeHint().height() + 40;
    fitOnScreen(*this, QSize(width, std::min(height, 760)), parent);
    view->setFocus();
}

// Ctrl++ (or Ctrl+=, or the keypad's +), Ctrl+- and Ctrl+0, wherever the focus is in the window.
void TimelineWindow::addZoomKeys() {
    const auto addKeys = [this](const QList<QKeySequence>& keys, auto what) {
        auto* action = new QAction(this);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, view, what);
        addAction(action);
    };
    addKeys({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal),
             QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus))},
            [this] { view->zoom(1.25); });
    addKeys({QKeySequence::ZoomOut, QKeySequence(QKeyCombination(
                                        Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Minus))},
            [this] { view->zoom(0.8); });
    addKeys({QKeySequence(Qt::CTRL | Qt::Key_0),
             QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_0))},
            [this] { view->fitToWidth(); });
}

void TimelineWindow::buildScene() {
    SceneWriter(*view->scene(), timeline_).write();
}

void TimelineWindow::showPage(int page) {
    if (page < 0 || static_cast<std::size_t>(page) >= timeline_.pages.size()) return;
    const PageView& view = timeline_.pages[static_cast<std::size_t>(page)];
    if (view.level != PageLevel::EngineResults) return;
    queryLabel->setText(toQString(resultPageQuery(view)));
}

void TimelineWindow::saveImageAs() {
    const std::string path = env_.dialogs.saveFile(SaveFileRequest{
        folderPart(imagePath_), namePart(imagePath_), "Images SVG ou PNG (*.svg *.png)", "*.svg"});
    if (!path.empty()) static_cast<void>(saveImage(path));  // a failure has shown its box
    // The dialog gone, the picture stays in front of the main window.
    raise();
    activateWindow();
}

bool TimelineWindow::saveImage(const std::string& path) {
    if (!endsWith(toLower(path), ".png")) return saveTimelineSvg(env_, path, timeline_);
    // The whole drawing at its own size, not only the part the window shows.
    QGraphicsScene* scene = view->scene();
    QImage image(scene->sceneRect().size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        scene->render(&painter);
    }
    if (image.save(QString::fromStdString(env_.fs.nativePath(path)), "PNG")) return true;
    env_.dialogs.message(std::string("Impossible d'écrire le fichier "_cp) + path, Icon::Error,
                         kTimelineTitle);
    return false;
}

}  // namespace tovik
