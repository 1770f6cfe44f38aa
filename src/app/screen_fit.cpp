#include "app/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace tovik {

namespace {

// The window manager's frame around the client area: a title bar and thin borders.
constexpr QSize kFrameRoom(16, 48);

}  // namespace

void fitOnScreen(QWidget& window, QSize wanted, const QWidget* near) {
    QScreen* screen = near ? near->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        window.resize(wanted);
        return;
    }
    const QRect area = screen->availableGeometry();
    const QSize size =
        wanted.boundedTo(area.size() - kFrameRoom)
            .expandedTo(window.minimumSizeHint().boundedTo(area.size() - kFrameRoom));
    window.resize(size);
    const QSize outer = size + kFrameRoom;
    window.move(area.x() + std::max(0, (area.width() - outer.width()) / 2),
                area.y() + std::max(0, (area.height() - outer.height()) / 2));
}

}  // namespace tovik
