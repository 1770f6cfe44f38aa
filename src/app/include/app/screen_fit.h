// Windows that open inside the screen: a small screen, or a large scale factor, must not leave a
// window's lower part or its buttons out of reach.
#pragma once

#include <QSize>
#include <QWidget>

namespace tovik {

// Gives `window` the wanted size, less what the available area of its screen (that of `near`
// when given, else the primary screen) cannot hold with the window's frame, and centres it
// there, its title bar included.
void fitOnScreen(QWidget& window, QSize wanted, const QWidget* near = nullptr);

}  // namespace tovik
