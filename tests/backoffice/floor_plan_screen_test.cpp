#include "backoffice/ui/floor_plan_screen.h"

#include "backoffice/office_screen_rig.h"
#include "core/records/open_tables.h"
#include "core/setting_keys.h"
#include "support/core/database_checks.h"
#include "widgets/look/colours.h"

#include <QCheckBox>
#include <QLineEdit>

namespace morvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class FloorPlanEditing : public RigTest<OfficeScreenRig<FloorPlanScreen>> {
protected:
    FloorPlanEditing()
    {
        for (const char* name : {"Saal", "Bar", "Garten"})
            saveLevelProperties(db, {.name = name, .operators = {2}, .size = {9000, 6000}});
    }

    QStringList levelKeys()
    {
        QStringList captions;
        for (int index = 0; isShown(screen, QString("btnEbene(%1)").arg(index)); ++index)
            captions << textOf(screen, QString("btnEbene(%1)").arg(index));
        return captions;
    }

    QRect placeOf(const QString& table) { return findControl(screen, table)->geometry(); }

    /// Opens the level's tables in the series panel.
    void editTables(int level)
    {
        click(screen, QString("btnEbene(%1)").arg(level));
        dialogs.takePrompts();
        click(screen, "cmdTischEdit");
    }

    void makeSeries(const QString& rows, const QString& columns, const QString& spacing = {})
    {
        type(screen, "txtTischZeile", rows);
        type(screen, "txtTischSpalte", columns);
        type(screen, "txtSeriename", "T");
        type(screen, "txtTischAbstand", spacing);
        click(screen, "cmdRefresh");
    }
};

TEST_F(FloorPlanEditing, LevelsAreOrderedMovedAndDeletedWithTheirTables)
{
    open();
    EXPECT_THAT(levelKeys(), ElementsAre("Saal", "Bar", "Garten"));
    EXPECT_FALSE(isEnabled(screen, "imgSortOben"));
    click(screen, "imgSortUnten");
    EXPECT_THAT(levelKeys(), ElementsAre("Bar", "Saal", "Garten"));
    EXPECT_TRUE(isEnabled(screen, "imgSortOben"));

    editTables(2);
    makeSeries("1", "2");
    click(screen, "cmsSerieSave");
    EXPECT_EQ(dialogs.takePrompts(), QStringList{"Ebene 'Garten': 2 Tische."});
    const Id garden = allLevels(db).at(2).number;
    insertOpenTable(db, {.orderNumber = 99,
                         .level = garden,
                         .table = tablesOfLevel(db, garden).at(1).number,
                         .kind = OrderKind::Table,
                         .active = true,
                         .registerId = "2"});

    click(screen, "btnEbene(2)");
    dialogs.takePrompts();
    dialogs.answer("OK");
    click(screen, "cmdEbeneDelete");
    EXPECT_THAT(dialogs.last().prompt.toStdString(), HasSubstr("\"T 2\"")) << "refused while an order is open";
    EXPECT_THAT(levelKeys(), ElementsAre("Bar", "Saal", "Garten"));

    db.execute("DELETE FROM tbl_tische");
    dialogs.answer("OK");
    click(screen, "cmdEbeneDelete");
    EXPECT_EQ(dialogs.last().defaultButton, cautiousAnswer);
    EXPECT_THAT(levelKeys(), ElementsAre("Bar", "Saal"));
    EXPECT_EQ(countTablesOfLevel(db, garden), 0);
    EXPECT_EQ(textOf(screen, "txtEbeneName"), "Bar") << "the first level is current again";
}

TEST_F(FloorPlanEditing, ANewLevelNeedsANameAndStartsWithTrainingAdministratorAndTheOneWhoMadeIt)
{
    actAs(3);
    open();
    click(screen, "cmdNewEbene");
    EXPECT_FALSE(isEnabled(screen, "FrameEbene"));
    click(screen, "cmdSaveEbene");
    EXPECT_EQ(markOn("txtEbeneName"), colours::missingValue);
    EXPECT_EQ(dialogs.takePrompts(), QStringList{"Geben Sie einen Namen für die Ebene ein!"});
    type(screen, "txtEbeneName", "Terrasse");
    choose(screen, "ComboTModus", "außer Haus");
    dialogs.answerColour(QColor(10, 20, 30));
    click(screen, "cmdHFarbe");
    click(screen, "cmdSaveEbene");

    const Level terrace = allLevels(db).at(3);
    EXPECT_EQ(terrace.name, "Terrasse");
    EXPECT_EQ(terrace.operators, (std::vector<Id>{1, 2, 3}));
    EXPECT_TRUE(terrace.takeAway);
    EXPECT_EQ(terrace.color, colourNumber(QColor(10, 20, 30)));
    EXPECT_EQ(terrace.size, QSizeF(findControl(screen, "pbKopf")->size() * 15));
    EXPECT_THAT(levelKeys(), ElementsAre("Saal", "Bar", "Garten", "Terrasse"));
}

TEST_F(FloorPlanEditing, APictureMustBeOneAndIsStoredRelativeToTheProgramFolder)
{
    open();
    click(screen, "btnEbene(0)");
    dialogs.takePrompts();
    QFile text(home.filePath("notiz.png"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("kein Bild");
    text.close();
    dialogs.answerPath(text.fileName());
    click(screen, "cmdHBild");
    EXPECT_THAT(dialogs.last().prompt.toStdString(), HasSubstr("kein Bild"));
    EXPECT_FALSE(isEnabled(screen, "CheckBild"));

    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    QDir(home.path()).mkpath("images");
    image.save(home.filePath("images/saal.png"));
    dialogs.answerPath(home.filePath("images/saal.png"));
    click(screen, "cmdHBild");
    EXPECT_EQ(dialogs.fileRequests.back().filter, "Bilder (*.jpg *.jpeg *.png *.bmp *.gif)");
    setChecked(screen, "CheckBild", true);
    click(screen, "cmdSaveEbene");
    EXPECT_EQ(allLevels(db).at(0).picture, "images\\saal.png");
    EXPECT_TRUE(allLevels(db).at(0).stretchPicture);
    EXPECT_FALSE(allLevels(db).at(0).color);
}

TEST_F(FloorPlanEditing, ASeriesNeedsWholeNumbersAndRoomAndLeavesEarlierTablesUntilItIsDeleted)
{
    saveLevelWithTables(db, allLevels(db).at(0), {{.name = "Alt"}});
    open();
    editTables(0);
    struct Case {
        const char *rows, *columns, *spacing;
        std::vector<QString> wrong;
    };
    for (const Case& c : std::initializer_list<Case>{{"0", "3", "", {"txtTischZeile"}},
                                                     {"2", "x", "", {"txtTischSpalte"}},
                                                     {"2", "3", "-5", {"txtTischAbstand"}},
                                                     {"2", "90", "", {"txtTischZeile", "txtTischSpalte"}}}) {
        makeSeries(c.rows, c.columns, c.spacing);
        for (const QString& box : c.wrong)
            EXPECT_EQ(markOn(box), colours::wrongValue) << c.rows << " x " << c.columns << " " << box.toStdString();
        EXPECT_FALSE(isShown(screen, "btn(1)"));
    }
    makeSeries("2", "3");
    EXPECT_EQ(textOf(screen, "btn(5)"), "T 6");
    dialogs.answerColour(QColor(0, 128, 0));
    click(screen, "cmdTFarbe2");
    click(screen, "cmsSerieSave");
    dialogs.takePrompts();
    const Id hall = allLevels(db).at(0).number;
    EXPECT_EQ(countTablesOfLevel(db, hall), 7) << "the table stored before stays";
    EXPECT_EQ(tablesOfLevel(db, hall).at(3).color, colourNumber(QColor(0, 128, 0)));

    click(screen, "cmdSerieDelete");
    EXPECT_EQ(countTablesOfLevel(db, hall), 0);
    EXPECT_FALSE(isShown(screen, "btn(0)"));
    EXPECT_FALSE(isEnabled(screen, "cmsSerieSave"));
}

TEST_F(FloorPlanEditing, ATableIsAddedNamedSizedAndRemovedAndNoSaveStoresHalf)
{
    open();
    editTables(1);
    click(screen, "cmdRTisch");
    const QRect added = placeOf("btn(0)");
    EXPECT_EQ(added, QRect(0, 0, 97, 65));
    click(screen, "cmdSave");
    EXPECT_EQ(dialogs.takePrompts(), QStringList{"Mindestens ein Tisch hat noch keinen Namen.\nGeben Sie jedem Tisch "
                                                 "einen Namen und speichern Sie erneut!"});
    const Id bar = allLevels(db).at(1).number;
    EXPECT_EQ(countTablesOfLevel(db, bar), 0);

    type(screen, "txtTischName", "Tresen");
    hold(screen, "cmdR", 300);
    const int wider = placeOf("btn(0)").width() - added.width();
    EXPECT_GE(wider, 6) << "about ten steps of one pixel while held, and one for the click";
    EXPECT_LE(wider, 13);
    for (int step = 0; step < 60; ++step)
        click(screen, "cmdO");
    EXPECT_EQ(placeOf("btn(0)").height(), 15) << "never lower than 225 twips";
    drag(screen, "btn(0)", {-50, -50});
    EXPECT_EQ(placeOf("btn(0)").topLeft(), QPoint(0, 0));

    dialogs.answerFont(FontChoice{QFont("DejaVu Sans", 14, QFont::Bold), QColor(255, 0, 0)});
    click(screen, "cmdFont");
    failStatementsWith(db, "INSERT INTO TBL_EBENE_DETAILS");
    const QStringList before = contentOf(db);
    click(screen, "cmdSave");
    db.observe({});
    EXPECT_EQ(contentOf(db), before);
    EXPECT_EQ(dialogs.takePrompts().size(), 1) << "the failure is told";
    EXPECT_EQ(textOf(screen, "btn(0)"), "Tresen") << "the input stays";

    click(screen, "cmdSave");
    EXPECT_EQ(dialogs.takePrompts(), QStringList{"Ebene 'Bar': 1 Tische."});
    const Level stored = allLevels(db).at(1);
    EXPECT_EQ(stored.font, (TableFont{"DejaVu Sans", 14, true, false, false, false, 255}));
    const PlacedTable table = tablesOfLevel(db, bar).at(0);
    EXPECT_EQ(table.place.height(), 225);
    EXPECT_EQ(table.place.topLeft(), QPointF(0, 0));

    click(screen, "btn(0)");
    click(screen, "cmdTischDelete");
    EXPECT_FALSE(isShown(screen, "btn(0)"));
    click(screen, "cmdSave");
    dialogs.takePrompts();
    EXPECT_EQ(countTablesOfLevel(db, bar), 0);
}

TEST_F(FloorPlanEditing, TheSmallerLayoutsTakeTheirFixedAreaAndTheUsualOneWhatIsLeft)
{
    settings.SetINIValue(setting::screenresolution, "1");
    open();
    screen->window()->resize(1920, 1080);
    settle();
    EXPECT_EQ(findControl(screen, "pbKopf")->size(), QSize(570, 522));
    screen->window()->resize(800, 600);
    settle();
    EXPECT_LT(findControl(screen, "pbKopf")->width(), 570) << "never larger than the window";
}

} // namespace
} // namespace morvel
