#include "app/apropos.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include "app/app_resources.h"
#include "app/qt_text.h"
#include "text/cp1252.h"

namespace tovik {

namespace {

constexpr std::string_view kOrganisation = "Université de Valbrune"_cp;
constexpr std::string_view kDepartment = "Département des sciences de l'éducation"_cp;
constexpr std::string_view kUnit = "Laboratoire des usages numériques"_cp;
constexpr std::string_view kNewsAddress = "https://lun.univ-valbrune.example/tovik-at";
constexpr std::string_view kDesigners = "Claire Morvan, Étienne Delaunay"_cp;
constexpr std::string_view kDevelopers = "Julien Ferrand, Sophie Aubertin";

}  // namespace

std::string aproposText() {
    std::string text;
    text += "Ce logiciel permet d'exploiter toutes les traces enregistrées par TOVIK "_cp;
    text += "lors de recherches d'informations sur Internet.\r\n";
    text += "\r\n";
    text += "Informations complémentaires, dernières nouvelles, mises à jour :\r\n"_cp;
    text += std::string(kNewsAddress) + "\r\n";
    text += "\r\n";
    text += "Conception : " + std::string(kDesigners) + "\r\n";
    text += "Réalisation : "_cp;
    text += kDevelopers;
    return text;
}

Apropos::Apropos() : QWidget(nullptr, Qt::Dialog) {
    initAppResources();
    setObjectName(QStringLiteral("Apropos"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("A propos du logiciel"));
    setFixedSize(twips(5790), twips(3750));
    QFont font = this->font();
    font.setPointSize(8);
    setFont(font);

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(twips(60), twips(105), twips(1395), twips(810));
    Picture1->setPixmap(QPixmap(QStringLiteral(":/tovik/logo.png")));
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twips(1560), twips(135), twips(3870), twips(690));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setText(toDisplayText(std::string(kOrganisation) + "\r\n" + std::string(kDepartment) +
                                  "\r\n" + std::string(kUnit)));

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(twips(120), twips(1095), twips(5505), twips(1980));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setReadOnly(true);
    QPalette textPalette = Text1->palette();
    textPalette.setColor(QPalette::Base, palette().color(QPalette::Button));
    Text1->setPalette(textPalette);
    Text1->setPlainText(toDisplayText(aproposText()));

    LabelNumVersion = new QLabel(QStringLiteral("Version 1.2"), this);
    LabelNumVersion->setObjectName(QStringLiteral("LabelNumVersion"));
    LabelNumVersion->setGeometry(twips(270), twips(3285), twips(1440), twips(240));

    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

}  // namespace tovik
