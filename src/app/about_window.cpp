#include "app/about_window.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include "app/app_resources.h"
#include "app/qt_text.h"
#include "presenter/window_texts.h"
#include "text/cp1252.h"
#include "text/version.h"

namespace tovik {

namespace {}  // namespace

AboutWindow::AboutWindow() : QWidget(nullptr, Qt::Dialog) {
    initAppResources();
    setObjectName(QStringLiteral("Apropos"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("A propos du logiciel"));
    setFixedSize(twips(5790), twips(3750));
    QFont font = this->font();
    font.setPointSize(8);
    setFont(font);

    logoPicture = new QLabel(this);
    logoPicture->setObjectName(QStringLiteral("Picture1"));
    logoPicture->setGeometry(twips(60), twips(105), twips(1395), twips(810));
    logoPicture->setPixmap(QPixmap(QStringLiteral(":/tovik/logo.png")));
    logoPicture->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    headerLabel = new QLabel(this);
    headerLabel->setObjectName(QStringLiteral("Label1"));
    headerLabel->setGeometry(twips(1560), twips(135), twips(3870), twips(690));
    headerLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    headerLabel->setText(toDisplayText(aboutHeader()));

    textBox = new GuardedTextBox(GuardedTextBox::Typing::Refused, this);
    textBox->setObjectName(QStringLiteral("Text1"));
    textBox->setGeometry(twips(120), twips(1095), twips(5505), twips(1980));
    textBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette textPalette = textBox->palette();
    textPalette.setColor(QPalette::Base, palette().color(QPalette::Button));
    textBox->setPalette(textPalette);
    textBox->setPlainText(toDisplayText(aboutText()));

    versionLabel = new QLabel(toQString("Version " + std::string(kVersion)), this);
    versionLabel->setObjectName(QStringLiteral("LabelNumVersion"));
    versionLabel->setGeometry(twips(270), twips(3285), twips(1440), twips(240));

    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

}  // namespace tovik
