// The scale and the scroll position of the timeline window's drawing: screen pixels per unit of
// the picture, and the part of the zoomed picture the view shows.
#pragma once

namespace tovik {

class TimelineZoom {
public:
    static constexpr double kStep = 1.25;
    // Neither so small that the drawing vanishes nor so large that one second fills the screen.
    static constexpr double kMinimum = 0.1;
    static constexpr double kMaximum = 40.0;

    TimelineZoom(double pictureWidth, double pictureHeight)
        : pictureWidth_(pictureWidth), pictureHeight_(pictureHeight) {}

    // The size of the view in screen pixels; the scroll position stays within the picture.
    void setView(int width, int height);
    // The whole width of the picture, from the session's opening to its end, fills the view;
    // back to the top left corner.
    void fit();
    // Zooms by `factor`, keeping the picture's point under (viewX, viewY) where it is.
    void zoomBy(double factor, double viewX, double viewY);
    // About the middle of the view (the keyboard).
    void zoomBy(double factor) { zoomBy(factor, viewWidth_ / 2.0, viewHeight_ / 2.0); }
    void scrollTo(int x, int y);

    double scale() const { return scale_; }
    int scrollX() const { return scrollX_; }
    int scrollY() const { return scrollY_; }
    // The zoomed picture's size in screen pixels.
    int contentWidth() const;
    int contentHeight() const;
    int viewWidth() const { return viewWidth_; }
    int viewHeight() const { return viewHeight_; }
    // The picture's point under a point of the view.
    double pictureX(double viewX) const { return (viewX + scrollX_) / scale_; }
    double pictureY(double viewY) const { return (viewY + scrollY_) / scale_; }

private:
    double pictureWidth_;
    double pictureHeight_;
    double scale_ = 1.0;
    int viewWidth_ = 1;
    int viewHeight_ = 1;
    int scrollX_ = 0;
    int scrollY_ = 0;
};

}  // namespace tovik
