#include "register/order_entry/ui/tables/floor_plan_view.h"

#include "core/services.h"
#include "register/order_entry/table_map.h"
#include "register/order_entry/ui/tables/level_panel.h"
#include "widgets/controls.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/appearance.h"
#include "widgets/look/twips.h"

#include <QLabel>

namespace morvel {
namespace {

constexpr QColor chosenLevelFace = colourFromNumber(16576);
constexpr QColor otherLevelFace = colourFromNumber(16744576);

} // namespace

FloorPlanView::FloorPlanView(const Services& services, QWidget* parent)
    : QWidget(parent), services(services), FrameBtnEbene(named<Card>("FrameBtnEbene", this)),
      lblNoLevel(makeHeading("lblNoLevel", "Für Sie ist keine Ebene freigegeben.", this))
{
    lblNoLevel->setAlignment(Qt::AlignCenter);
}

void FloorPlanView::LoadEbenen()
{
    clear();
    for (const Level& level : levelsOfOperator(services))
        BuildEbene(level);
    setTextColour(lblNoLevel, readableOn(appearanceOf(services.settings).varBackground));
    lblNoLevel->setVisible(FrameTischEbene.empty());
    FrameBtnEbene->setVisible(!FrameTischEbene.empty());
    placeLevels();
    showLevel(0);
}

void FloorPlanView::clear()
{
    qDeleteAll(std::exchange(btnEbene, {}));
    qDeleteAll(std::exchange(FrameTischEbene, {}));
}

void FloorPlanView::BuildEbene(const Level& level)
{
    const std::size_t index = FrameTischEbene.size();
    auto* panel = new LevelPanel(services, level, this);
    panel->setObjectName(indexedName("FrameTischEbene", int(index)));
    connect(panel, &LevelPanel::tableTapped, this, &FloorPlanView::tableTapped);
    FrameTischEbene.push_back(panel);

    panel->setCaptionScale(captionGrowth);
    auto* key = new TouchButton(indexedName("btnEbene", int(index)), level.name, FrameBtnEbene);
    sizeLevelKey(key);
    key->show();
    connect(key, &TouchButton::clicked, this, [this, index] {
        showLevel(index);
        runAction(this, [this] { refresh(); });
    });
    btnEbene.push_back(key);
}

void FloorPlanView::sizeLevelKey(TouchButton* key) const
{
    key->setFontSize(qRound(appearanceOf(services.settings).intKassenBtnFont * captionGrowth));
}

void FloorPlanView::showLevel(std::size_t index)
{
    intEbeneIndex = index;
    for (std::size_t level = 0; level < btnEbene.size(); ++level) {
        FrameTischEbene[level]->setVisible(level == index);
        btnEbene[level]->setFace(level == index ? chosenLevelFace : otherLevelFace);
        btnEbene[level]->setTextColour(level == index ? colours::white : colours::black);
    }
    emit levelChanged();
}

void FloorPlanView::refresh()
{
    if (shownLevel())
        FrameTischEbene[intEbeneIndex]->RefreshTischButtons();
}

const Level* FloorPlanView::shownLevel() const
{
    return intEbeneIndex < FrameTischEbene.size() ? &FrameTischEbene[intEbeneIndex]->level() : nullptr;
}

void FloorPlanView::arrange(const FrameGeometry& frame)
{
    const int columnWidth = frame.scaled(1695);
    planArea = {0, 0, width() - columnWidth - frame.scaled(90), height()};
    FrameBtnEbene->setGeometry(width() - columnWidth, 0, columnWidth, height());
    lblNoLevel->setGeometry(rect());
    captionGrowth = captionScale(frame.dblLayoutScale);
    for (LevelPanel* panel : FrameTischEbene)
        panel->setCaptionScale(captionGrowth);
    for (TouchButton* key : btnEbene)
        sizeLevelKey(key);
    placeLevels();
}

void FloorPlanView::placeLevels()
{
    for (LevelPanel* panel : FrameTischEbene)
        panel->setGeometry(planArea);
    if (btnEbene.empty())
        return;
    const int gap = pixelsOf(120);
    const int keyWidth = FrameBtnEbene->width() - 2 * gap;
    const int keyHeight = std::min(keyWidth, (FrameBtnEbene->height() - pixelsOf(150)) / int(btnEbene.size()) - gap);
    for (int index = 0; index < int(btnEbene.size()); ++index)
        btnEbene[index]->setGeometry(gap, gap + (keyHeight + gap) * index, keyWidth, keyHeight);
}

} // namespace morvel
