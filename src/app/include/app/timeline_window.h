// The window of "Chronologie de la session": the timeline of one session drawn as the SVG file
// draws it, zoomed with the wheel, scrolled, with a tooltip on each page view; a click on a result
// page shows its query; "Enregistrer l'image…" saves the picture as SVG or PNG.
#pragma once

#include <QGraphicsView>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <string>

#include "platform/env.h"
#include "timeline/session_timeline.h"

namespace tovik {

// The drawing: it opens with the whole session across the window and keeps it so while the window
// is resized, until the operator zooms (wheel around the pointer, keys around the centre); a click
// reports the page view under it.
class TimelineView : public QGraphicsView {
    Q_OBJECT
public:
    explicit TimelineView(QWidget* parent = nullptr);
    // Around the pointer for the wheel, around the middle of the view otherwise.
    void zoom(double factor, bool aroundPointer = false);
    // The picture's whole width in the view, the time axis from the opening to the end.
    void fitToWidth();
    bool fitsWidth() const { return fitting_; }

Q_SIGNALS:
    void pageClicked(int page);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool fitting_ = true;
};

class TimelineWindow : public QWidget {
    Q_OBJECT
public:
    // `imagePath`: the file the save dialog proposes (its folder and name).
    TimelineWindow(Env& env, SessionTimeline timeline, std::string imagePath,
                   QWidget* parent = nullptr);

    const SessionTimeline& timeline() const { return timeline_; }

    // Asks where to save through the save dialog, then saves.
    void saveImageAs();
    // A name ending in ".png" gives a PNG image of the drawing, any other an SVG file; false
    // after a message box when the file cannot be written.
    bool saveImage(const std::string& path);
    // What a click on a page view does: a result page shows its query below the drawing.
    void showPage(int page);

    TimelineView* view;
    QLabel* queryLabel;
    QPushButton* zoomOutButton;
    QPushButton* zoomInButton;
    QPushButton* fitButton;
    QPushButton* saveButton;

private:
    void buildScene();
    void addZoomKeys();

    Env& env_;
    SessionTimeline timeline_;
    std::string imagePath_;
};

}  // namespace tovik
