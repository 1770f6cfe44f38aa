#include "app/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace tovik {

namespace {

// The window manager's frame around the client area: a title bar above, thin borders elsewhere.
constexpr int kFrameTop = 32;
constexpr int kFrameBottom = 12;
constexpr int kFrameSides = 8;

}  // namespace

void fitOnScreen(QWidget& window, QSize wanted, const QWidget* near) {
    QScreen* screen = near ? near->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        window.resize(wanted);
        return;
    }
    const QRect area = screen->availableGeometry();
    const QSize room(area.width() - 2 * kFrameSides, area.height() - kFrameTop - kFrameBottom);
    const QSize size = wanted.boundedTo(room);
    // The client area's place (setGeometry leaves the frame out), centred in what the frame leaves.
    const QPoint at(area.x() + kFrameSides + std::max(0, (room.width() - size.width()) / 2),
                    area.y() + kFrameTop + std::max(0, (room.height() - size.height()) / 2));
    window.setGeometry(QRect(at, size));
}

}  // namespace tovik
