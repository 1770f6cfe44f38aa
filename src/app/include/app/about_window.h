// The About window: what the program is for, who made it, where news are published, its version.
// It does not block the main window; the main window closes it when it becomes active again.
#pragma once

#include <QLabel>
#include <QWidget>

#include "app/guarded_text_box.h"

namespace tovik {

class AboutWindow : public QWidget {
    Q_OBJECT
public:
    AboutWindow();

    QLabel* logoPicture;
    QLabel* headerLabel;
    GuardedTextBox* textBox;
    QLabel* versionLabel;
};

}  // namespace tovik
