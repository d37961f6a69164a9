#pragma once

#include "backoffice/floor_plan_rules.h"
#include "backoffice/ui/plan_area.h"
#include "core/records/floor_plans.h"
#include "core/records/staff.h"
#include "widgets/lists/touch_list.h"
#include "widgets/office/office_screen.h"

#include <QPixmap>
#include <QTimer>

#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;

namespace morvel {

class FormCard;
class Overlay;

/// `of_frmTischEbene`: the floor plans. Levels are added, named, coloured, given a picture, the operators who may
/// use them and their place in the order; tables are added one by one or as a series, dragged, sized, named and
/// coloured, and everything is stored by the save keys only.
class FloorPlanScreen : public OfficeScreen {
    Q_OBJECT

public:
    explicit FloorPlanScreen(const Services& services, QWidget* parent = nullptr);

protected:
    void load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// A table shown on the area; its place is in twips of the area at its present size.
    struct EditedTable {
        TouchButton* key;
        Id number = 0; ///< nothing until it is stored
        QRectF place;
        StoredColor color;
    };

    QWidget* makeTools();
    FormCard* makeTableDetails();
    FormCard* makeSeriesPanel();
    FormCard* makeLevelDetails();
    QWidget* makeLevelColumn();
    void makeAccessPanel();
    TouchButton* makeSizeKey(const QString& name, const QString& icon, SizeChange change);

    void buildLevelKeys();
    void selectLevel(Id number);
    void LoadEbene(const Level& stored);
    void LoadEbeneTische(Id number);
    void showFloor();
    void showProperties(bool shown);
    void showTableTools(FormCard* panel);
    void enableMoves();

    void newLevel();
    Level levelFromControls() const;
    bool levelNameGiven();
    void saveLevel();
    void closeProperties();
    void deleteLevel();
    void moveLevel(int steps);
    void chooseLevelColour();
    void chooseLevelPicture();
    void tickOperators(const std::vector<Id>& operators);
    void saveOperators();

    EditedTable& addTable(const QRectF& place, const QString& name);
    void clearTables();
    void addSingleTable();
    void selectTable(int index);
    void deselect();
    void placeKeys();
    void fitToArea();
    void stepSize(SizeChange change);
    void chooseTableColour(TouchButton* key);
    void chooseTableFont(bool scalableOnly);
    void applyFont(TouchButton* key) const;
    void removeTable();
    void createSeries();
    void deleteSeries();
    void saveTables();

    const Services& services;
    std::vector<Level> levels;
    Level level;           ///< the current one as edited; number 0 while a new one is made
    bool hasLevel = false; ///< a level is current, stored or new
    QPixmap picture;
    std::vector<EditedTable> tables;
    std::vector<Id> removed; ///< stored tables removed since the last load or save
    QSizeF frame;            ///< the area's size in twips, in which the places are kept
    int selected = -1;
    bool pressed = false;
    QPoint pressedAt; ///< on the key, in pixels
    SizeChange sizing = SizeChange::None;
    QTimer Timer1;
    int intLayoutMode = 0;

    TouchButton* cmdNewEbene;
    TouchButton* cmdTischEdit;
    QWidget* FrameTools;
    TouchButton* cmdRTisch;
    TouchButton* cmdTischBlock;
    FormCard* pbTischDetails;
    QLineEdit* txtTischName;
    TouchButton* cmdTFarbe;
    FormCard* pbTischSerie;
    QLineEdit* txtTischZeile;
    QLineEdit* txtTischSpalte;
    QLineEdit* txtSeriename;
    QLineEdit* txtTischAbstand;
    TouchButton* cmsSerieSave;
    FormCard* FrameEbeneDetails;
    QLineEdit* txtEbeneName;
    QComboBox* ComboTStart;
    QComboBox* ComboTModus;
    QCheckBox* CheckBild;
    TouchButton* cmdHFarbe;
    TouchButton* cmdEbeneDelete;
    PlanArea* pbKopf;
    QWidget* FrameEbene;
    QVBoxLayout* levelKeys;
    std::vector<TouchButton*> btnEbene;
    TouchButton* imgSortOben;
    TouchButton* imgSortUnten;
    Overlay* pbPersonal;
    RowList<Operator>* LvPersonal;
    QCheckBox* CheckAlle;
};

} // namespace morvel
