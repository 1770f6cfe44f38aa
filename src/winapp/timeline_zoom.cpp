#include "winapp/timeline_zoom.h"

#include <algorithm>
#include <cmath>

namespace tovik {

void TimelineZoom::setView(int width, int height) {
    viewWidth_ = std::max(width, 1);
    viewHeight_ = std::max(height, 1);
    scrollTo(scrollX_, scrollY_);
}

void TimelineZoom::fit() {
    scale_ = std::clamp(viewWidth_ / pictureWidth_, kMinimum, kMaximum);
    scrollX_ = scrollY_ = 0;
}

void TimelineZoom::zoomBy(double factor, double viewX, double viewY) {
    const double x = pictureX(viewX), y = pictureY(viewY);
    scale_ = std::clamp(scale_ * factor, kMinimum, kMaximum);
    scrollTo(static_cast<int>(std::lround(x * scale_ - viewX)),
             static_cast<int>(std::lround(y * scale_ - viewY)));
}

void TimelineZoom::scrollTo(int x, int y) {
    scrollX_ = std::clamp(x, 0, std::max(contentWidth() - viewWidth_, 0));
    scrollY_ = std::clamp(y, 0, std::max(contentHeight() - viewHeight_, 0));
}

// A picture fitted to the view is as wide as the view, not a pixel more for a rounding.
int TimelineZoom::contentWidth() const {
    return static_cast<int>(std::ceil(pictureWidth_ * scale_ - 1e-6));
}

int TimelineZoom::contentHeight() const {
    return static_cast<int>(std::ceil(pictureHeight_ * scale_ - 1e-6));
}

}  // namespace tovik
