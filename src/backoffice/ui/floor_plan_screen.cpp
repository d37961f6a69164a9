#include "backoffice/ui/floor_plan_screen.h"

#include "core/records/operator_code.h"
#include "core/services.h"
#include "core/text_keys.h"
#include "register/order_entry/ui/tables/level_panel.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/dialogs/overlay.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/look/colours.h"
#include "widgets/look/marks.h"
#include "widgets/look/twips.h"
#include "widgets/office/form_card.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QImageReader>
#include <QLineEdit>

namespace morvel {
namespace {

const QColor unchosenColour = colourFromNumber(12632256);

} // namespace

void FloorPlanScreen::load()
{
    LvPersonal->setRows(activeOperators(services.db));
    showProperties(false);
    showTableTools(nullptr);
    imgSortOben->setEnabled(false);
    imgSortUnten->setEnabled(false);
    cmdTischEdit->setEnabled(false);
    levels = allLevels(services.db);
    buildLevelKeys();
    setStatus(services.texts.GetLangText(Text::FloorPlanStatus), " ");
    if (!levels.empty()) {
        LoadEbene(levels.front());
        LoadEbeneTische(levels.front().number);
        cmdTischEdit->setEnabled(true);
    } else {
        showFloor();
    }
}

void FloorPlanScreen::buildLevelKeys()
{
    for (TouchButton* old : btnEbene)
        delete old;
    btnEbene.clear();
    for (const Level& stored : levels) {
        auto* button = new TouchButton(indexedName("btnEbene", int(btnEbene.size())), stored.name, {});
        button->setCheckable(true);
        button->setChecked(hasLevel && stored.number == level.number);
        button->setToolTip(stored.name);
        button->setMinimumHeight(pixelsOf(570));
        levelKeys->insertWidget(levelKeys->count() - 1, button);
        onTap(button, this, [this, number = stored.number] { selectLevel(number); });
        btnEbene.push_back(button);
    }
    enableMoves();
}

void FloorPlanScreen::enableMoves()
{
    const auto place = std::ranges::find(levels, level.number, &Level::number) - levels.begin();
    const bool stored = hasLevel && level.number != 0 && place < qsizetype(levels.size());
    imgSortOben->setEnabled(stored && place > 0);
    imgSortUnten->setEnabled(stored && place + 1 < qsizetype(levels.size()));
}

void FloorPlanScreen::selectLevel(Id number)
{
    const auto stored = std::ranges::find(levels, number, &Level::number);
    if (stored == levels.end())
        return;
    inform(this, QString("Ebene '%1': %2 Tische.").arg(stored->name).arg(countTablesOfLevel(services.db, number)), {});
    LoadEbene(*stored);
    LoadEbeneTische(number);
    cmdTischEdit->setEnabled(true);
    cmdEbeneDelete->setEnabled(true);
    showProperties(true);
    showTableTools(nullptr);
    setStatus(services.texts.GetLangText(Text::FloorPlanStatus), stored->name);
}

void FloorPlanScreen::LoadEbene(const Level& stored)
{
    level = stored;
    hasLevel = true;
    for (size_t index = 0; index < btnEbene.size(); ++index)
        btnEbene[index]->setChecked(index < levels.size() && levels[index].number == stored.number);
    enableMoves();
    txtEbeneName->setText(stored.name);
    clearMark(txtEbeneName);
    ComboTStart->setCurrentIndex(stored.startGroup == PrinterGroup::Counter ? 1 : 0);
    ComboTModus->setCurrentIndex(stored.takeAway ? 1 : 0);
    cmdHFarbe->setFace(stored.color && stored.picture.isEmpty() ? colourFromNumber(*stored.color) : unchosenColour);
    picture = levelPicture(services.folder, stored);
    const QSignalBlocker quiet(CheckBild);
    CheckBild->setEnabled(!stored.picture.isEmpty());
    CheckBild->setChecked(!stored.picture.isEmpty() && stored.stretchPicture);
    tickOperators(stored.operators);
    CheckAlle->setChecked(false);
    showFloor();
}

void FloorPlanScreen::tickOperators(const std::vector<Id>& operators)
{
    const std::vector<Operator>& rows = LvPersonal->rows();
    for (int row = 0; row < int(rows.size()); ++row)
        LvPersonal->rowModel().setChecked(row, std::ranges::find(operators, rows[row].id) != operators.end());
}

void FloorPlanScreen::saveOperators()
{
    level.operators.clear();
    const std::vector<Operator>& rows = LvPersonal->rows();
    for (int row = 0; row < int(rows.size()); ++row)
        if (LvPersonal->rowModel().isChecked(row))
            level.operators.push_back(rows[row].id);
    pbPersonal->dismiss();
}

void FloorPlanScreen::showFloor()
{
    Level floor = level;
    if (!hasLevel)
        floor = Level{.color = colourNumber(colours::white)};
    pbKopf->showLevel(floor, picture);
}

void FloorPlanScreen::showProperties(bool shown)
{
    FrameEbeneDetails->setVisible(shown);
}

void FloorPlanScreen::showTableTools(FormCard* panel)
{
    FrameTools->setVisible(panel != nullptr);
    pbTischDetails->setVisible(panel == pbTischDetails);
    pbTischSerie->setVisible(panel == pbTischSerie);
}

bool FloorPlanScreen::levelNameGiven()
{
    if (!txtEbeneName->text().trimmed().isEmpty())
        return true;
    markMissing(txtEbeneName, "Geben Sie den Namen der Ebene ein.");
    inform(this, services.texts.GetLangText(Text::LevelNameMissing), {}, MessageIcon::Warning);
    return false;
}

Level FloorPlanScreen::levelFromControls() const
{
    Level edited = level;
    edited.name = txtEbeneName->text().trimmed();
    edited.startGroup = ComboTStart->currentIndex() == 1 ? PrinterGroup::Counter : PrinterGroup::Kitchen;
    edited.takeAway = ComboTModus->currentIndex() == 1;
    edited.stretchPicture = !edited.picture.isEmpty() && CheckBild->isChecked();
    if (!edited.picture.isEmpty())
        edited.color = std::nullopt;
    edited.size = frame;
    return edited;
}

void FloorPlanScreen::newLevel()
{
    clearTables();
    level = Level{}; // without a colour, as the register shows it
    level.operators = {trainingOperatorId, administratorId};
    if (const Id me = currentPersonalId(services.session);
        std::ranges::find(level.operators, me) == level.operators.end())
        level.operators.push_back(me);
    hasLevel = true;
    picture = {};
    frame = QSizeF(pbKopf->size() * twipsPerPixel);

    auto* button = new TouchButton(indexedName("btnEbene", int(btnEbene.size())), {}, {});
    button->setCheckable(true);
    button->setMinimumHeight(pixelsOf(570));
    for (TouchButton* other : btnEbene)
        other->setChecked(false);
    button->setChecked(true);
    levelKeys->insertWidget(levelKeys->count() - 1, button);
    btnEbene.push_back(button);
    enableMoves();

    txtEbeneName->clear();
    clearMark(txtEbeneName);
    ComboTStart->setCurrentIndex(0);
    ComboTModus->setCurrentIndex(0);
    cmdHFarbe->setFace(unchosenColour);
    {
        const QSignalBlocker quiet(CheckBild);
        CheckBild->setChecked(false);
        CheckBild->setEnabled(false);
    }
    tickOperators(level.operators);
    CheckAlle->setChecked(false);
    showFloor();

    FrameEbene->setEnabled(false);
    cmdNewEbene->setEnabled(false);
    cmdTischEdit->setEnabled(false);
    showTableTools(nullptr);
    showProperties(true);
    cmdEbeneDelete->setEnabled(false);
    txtEbeneName->setFocus();
}

void FloorPlanScreen::saveLevel()
{
    if (!levelNameGiven())
        return;
    const Level edited = levelFromControls();
    level = edited;
    level.number = saveLevelProperties(services.db, edited);
    levels = allLevels(services.db);
    level = *std::ranges::find(levels, level.number, &Level::number);
    closeProperties();
    cmdTischEdit->setEnabled(true);
    setStatus(services.texts.GetLangText(Text::FloorPlanStatus), level.name);
}

void FloorPlanScreen::closeProperties()
{
    showProperties(false);
    if (level.number == 0) { // a new level that was not saved
        hasLevel = false;
        levels = allLevels(services.db);
        if (!levels.empty()) {
            LoadEbene(levels.front());
            LoadEbeneTische(levels.front().number);
        } else {
            showFloor();
        }
    }
    buildLevelKeys();
    FrameEbene->setEnabled(true);
    cmdNewEbene->setEnabled(true);
}

void FloorPlanScreen::deleteLevel()
{
    if (!hasLevel || level.number == 0)
        return inform(this, services.texts.GetLangText(Text::LevelMissing), {});
    if (!confirm(this, services.texts.GetLangText(Text::DeleteLevelQuestion),
                 services.texts.GetLangText(Text::DeleteLevelTitle), MessageIcon::Question, cautiousAnswer))
        return;
    morvel::deleteLevel(services.db, level.number);
    showProperties(false);
    clearTables();
    hasLevel = false;
    level = {};
    picture = {};
    levels = allLevels(services.db);
    if (!levels.empty()) {
        LoadEbene(levels.front());
        LoadEbeneTische(levels.front().number);
    } else {
        cmdTischEdit->setEnabled(false);
        showTableTools(nullptr);
        showFloor();
    }
    buildLevelKeys();
}

void FloorPlanScreen::moveLevel(int steps)
{
    if (!hasLevel || level.number == 0)
        return;
    morvel::moveLevel(services.db, level.number, steps);
    levels = allLevels(services.db);
    buildLevelKeys();
}

void FloorPlanScreen::chooseLevelColour()
{
    const std::optional<QColor> chosen = ChooseColorDialog(this, cmdHFarbe->face());
    if (!chosen)
        return;
    cmdHFarbe->setFace(*chosen);
    level.color = int(colourNumber(*chosen));
    level.picture.clear();
    picture = {};
    const QSignalBlocker quiet(CheckBild);
    CheckBild->setChecked(false);
    CheckBild->setEnabled(false);
    showFloor();
}

void FloorPlanScreen::chooseLevelPicture()
{
    const QString file = ShowOpenFileDialog(
        this, {"Bild", services.folder.path("images"), services.texts.GetLangText(Text::LevelPictureFilter)});
    if (file.isEmpty())
        return;
    QImageReader reader(file);
    const QImage image = reader.read();
    if (image.isNull())
        return inform(this, QString("Die Datei \"%1\" ist kein Bild, das sich öffnen lässt.").arg(file), {},
                      MessageIcon::Warning);
    level.picture = services.folder.storedPath(file);
    level.color = std::nullopt;
    picture = QPixmap::fromImage(image);
    cmdHFarbe->setFace(unchosenColour);
    CheckBild->setEnabled(true);
    level.stretchPicture = CheckBild->isChecked();
    showFloor();
}

} // namespace morvel
