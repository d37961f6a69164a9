#include "register/order_entry/ui/main_menu.h"

#include "core/version.h"
#include "widgets/controls.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/colours.h"

#include <QBoxLayout>
#include <QLabel>

namespace morvel {
namespace {

constexpr QColor unselectedFace = colourFromNumber(4276545);
constexpr int captionSize = 10;
constexpr int viewKeyHeight = 78;
constexpr int leaveKeyHeight = 62;
/// Below this a key puts its caption beside the icon, where a narrow column leaves it too little room.
constexpr int leastLeaveKeyHeight = 54;

} // namespace

MainMenu::MainMenu(QWidget* parent)
    : QWidget(parent), btnPic1(new TouchButton("btnPic1", "Tische", "table")),
      btnPic2(new TouchButton("btnPic2", "Speisen", "food")), btnPic3(new TouchButton("btnPic3", "Theke", "drink")),
      btnPic6(new TouchButton("btnPic6", "Rechnung", "receipt")),
      btnPic5(new TouchButton("btnPic5", "Funktionen", "grid")),
      btnKassenOffice(new TouchButton("btnKassenOffice", "Kassen-Office", "office", KeyRole::Quiet)),
      btnOffice(new TouchButton("btnOffice", "Office", "office", KeyRole::Quiet)),
      btnLogoff(new TouchButton("btnLogoff", "Abmelden", "logout", KeyRole::Quiet)),
      btnPicExit(new TouchButton("btnPicExit", "Beenden", "power", KeyRole::Quiet))
{
    setColours(this, colours::chrome, colours::white);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(5, 0, 5, 4);
    column->setSpacing(4);
    const auto add = [column](TouchButton* key, int stretch) {
        key->setFontSize(captionSize);
        key->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        column->addWidget(key, stretch);
    };
    for (TouchButton* key : {btnPic1, btnPic2, btnPic3, btnPic6, btnPic5})
        add(key, viewKeyHeight);
    column->addStretch(1);
    for (TouchButton* key : {btnKassenOffice, btnOffice, btnLogoff, btnPicExit}) {
        add(key, leaveKeyHeight);
        key->setMinimumHeight(leastLeaveKeyHeight);
    }

    QLabel* lblVersion = makeLabel("lblVersion", QString("Version: ") + programVersion);
    setFontSize(lblVersion, 7);
    setTextColour(lblVersion, blend(colours::chrome, colours::white, 0.55));
    lblVersion->setAlignment(Qt::AlignCenter);
    column->addWidget(lblVersion);
    ResetMenuButtons();
}

void MainMenu::ResetMenuButtons()
{
    for (TouchButton* key : {btnPic1, btnPic2, btnPic3, btnPic5, btnPic6})
        key->setFace(unselectedFace);
}

void MainMenu::highlight(TouchButton* key)
{
    ResetMenuButtons();
    key->setFace(colours::accent);
}

void MainMenu::setScale(double scale)
{
    const double growth = std::min(scale, 1.35);
    for (TouchButton* key : {btnPic1, btnPic2, btnPic3, btnPic5, btnPic6})
        key->setMaximumHeight(qRound(viewKeyHeight * growth));
    for (TouchButton* key : {btnKassenOffice, btnOffice, btnLogoff, btnPicExit})
        key->setMaximumHeight(std::max(qRound(leaveKeyHeight * growth), leastLeaveKeyHeight));
}

void MainMenu::showOfficeKeys(bool shown)
{
    btnKassenOffice->setVisible(shown);
    btnOffice->setVisible(shown);
}

} // namespace morvel
