#include "backoffice/office_screen_rig.h"
#include "backoffice/ui/happy_hour_screen.h"
#include "backoffice/ui/ingredients_screen.h"
#include "backoffice/ui/side_dishes_screen.h"
#include "support/core/database_checks.h"
#include "widgets/look/colours.h"

namespace morvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using IngredientEditing = EngineTest<OfficeScreenRig<IngredientsScreen>>;
ON_BOTH_ENGINES(IngredientEditing);

TEST_P(IngredientEditing, PricesAreStoredWithACommaAndOnlyANumberReplacesOne)
{
    open();
    EXPECT_FALSE(isEnabled(screen, "cmdZutatenSave"));
    type(screen, "txtZutName", "Trüffel");
    type(screen, "txtZutPreis1", "1.50");
    type(screen, "txtZutPreis2", "1200");
    type(screen, "txtZutPreis3", "viel");
    click(screen, "cmdZutatenSave");
    EXPECT_EQ(db.value("SELECT Preis1 FROM tbl_zutaten WHERE Preis3 IS NULL").text(), "1,50");
    EXPECT_EQ(lastAudit(), "Zutat speichern: Trüffel| Preis 1 1.50| Preis 2 1200| Preis 3 viel| Preis 4 ");

    clickRow(screen, "lvZutaten", 0);
    EXPECT_EQ(textOf(screen, "txtZutPreis2"), "1.200,00");
    type(screen, "txtZutPreis1", "");
    type(screen, "txtZutPreis4", "2");
    for (const auto& [name, mark] : {std::pair{"", colours::wrongValue}, {" ", colours::missingValue}}) {
        type(screen, "txtZutName", name);
        click(screen, "cmdZutatenSave");
        EXPECT_EQ(markOn("txtZutName"), mark);
    }
    type(screen, "txtZutName", "Trüffelöl");
    click(screen, "cmdZutatenSave");
    EXPECT_THAT(rowsOf(screen, "lvZutaten"), ElementsAre("1|Trüffelöl|1,50|1.200,00||2,00"));

    // A price that an exchange file wrote and this screen can't show survives a save of the name alone.
    db.execute("UPDATE tbl_zutaten SET Preis3 = 'gratis'");
    open();
    clickRow(screen, "lvZutaten", 0);
    EXPECT_EQ(textOf(screen, "txtZutPreis3"), "");
    type(screen, "txtZutName", "Trüffelbutter");
    click(screen, "cmdZutatenSave");
    EXPECT_EQ(db.value("SELECT Zutaten || '|' || Preis3 FROM tbl_zutaten").text(), "Trüffelbutter|gratis");
}

TEST_P(IngredientEditing, EachGroupHasItsOwnAndASortedListDeletesTheRowThatWasTapped)
{
    insertIngredient(services, {.name = "Zwiebeln"});
    insertIngredient(services, {.name = "Äpfel"});
    open();
    click(screen, "cmbCatMode2");
    EXPECT_EQ(screen->statusDetail(), "Theke");
    EXPECT_TRUE(isShown(screen, "lblEmptylvZutaten"));
    type(screen, "txtZutName", "Eis");
    click(screen, "cmdZutatenSave");
    EXPECT_EQ(ingredientsOf(db, PrinterGroup::Counter).size(), 1);

    click(screen, "cmbCatMode1");
    clickHeader(screen, "lvZutaten", 1);
    snapshot(screen, "ingredients-sorted");
    clickRow(screen, "lvZutaten", 0);
    dialogs.answer("OK");
    click(screen, "cmdZutatenDelete");
    EXPECT_EQ(dialogs.last().defaultButton, cautiousAnswer);
    EXPECT_THAT(columnOf(screen, "lvZutaten", 1), ElementsAre("Zwiebeln"));
    EXPECT_EQ(lastAudit(), "Zutat löschen: Äpfel");
}

TEST_P(IngredientEditing, SavingOneThatWasDeletedMeanwhileSaysSo)
{
    insertIngredient(services, {.name = "Speck"});
    open();
    clickRow(screen, "lvZutaten", 0);
    db.execute("DELETE FROM tbl_zutaten");
    click(screen, "cmdZutatenSave");
    EXPECT_THAT(dialogs.takePrompts(), ElementsAre("Die Zutat wurde inzwischen gelöscht."));
    EXPECT_EQ(lastAudit(), "");
}

using SideDishEditing = EngineTest<OfficeScreenRig<SideDishesScreen>>;
ON_BOTH_ENGINES(SideDishEditing);

TEST_P(SideDishEditing, NewOnesGoLastAndADeleteClosesTheGap)
{
    open();
    for (const char* name : {"Reis", "Pommes", "Salat"}) {
        type(screen, "txtBeilage", name);
        click(screen, "cmdBeilageSave");
    }
    clickRow(screen, "lvBeilage", "Salat");
    type(screen, "txtBeilage", "");
    click(screen, "cmdBeilageSave");
    EXPECT_EQ(markOn("txtBeilage"), colours::wrongValue);
    type(screen, "txtBeilage", "Krautsalat");
    click(screen, "cmdBeilageSave");
    EXPECT_EQ(lastAudit(), "Beilage ändern: Krautsalat");

    clickRow(screen, "lvBeilage", "Pommes");
    dialogs.answer("OK");
    click(screen, "cmdBeilageDelete");
    EXPECT_EQ(dialogs.last().defaultButton, cautiousAnswer);
    type(screen, "txtBeilage", "Spätzle");
    click(screen, "cmdBeilageSave");
    EXPECT_THAT(rowsOf(screen, "lvBeilage"), ElementsAre("1|Reis", "2|Krautsalat", "3|Spätzle"));
}

TEST_P(SideDishEditing, SavingOneThatWasDeletedMeanwhileSaysSo)
{
    appendSideDish(services, "Reis");
    open();
    clickRow(screen, "lvBeilage", 0);
    db.execute("DELETE FROM tbl_beilage");
    click(screen, "cmdBeilageSave");
    EXPECT_THAT(dialogs.takePrompts(), ElementsAre("Die Beilage wurde inzwischen gelöscht."));
    EXPECT_EQ(lastAudit(), "");
}

TEST_P(SideDishEditing, MovesFollowTheStoredOrderDespiteGapsDoublesAndSorting)
{
    for (const auto& [name, position] : {std::pair{"Reis", 0}, {"Pommes", 7}, {"Knödel", 7}})
        db.insert("tbl_beilage", {{"Beilage", name}, {"SortID", position}});
    open();
    clickHeader(screen, "lvBeilage", 1);
    EXPECT_THAT(rowsOf(screen, "lvBeilage"), ElementsAre("3|Knödel", "2|Pommes", "1|Reis"));
    clickRow(screen, "lvBeilage", "Reis");
    EXPECT_FALSE(isEnabled(screen, "cmdBeilageSortOben"));
    click(screen, "cmdBeilageSortUnten");
    click(screen, "cmdBeilageSortUnten");
    EXPECT_FALSE(isEnabled(screen, "cmdBeilageSortUnten"));
    click(screen, "cmdBeilageSortOben");
    EXPECT_THAT(rowsOf(screen, "lvBeilage"), ElementsAre("1|Pommes", "2|Reis", "3|Knödel"));

    // The editor emptied by the move holds nothing typed: another dish or a new one opens without a question.
    clickRow(screen, "lvBeilage", "Knödel");
    EXPECT_THAT(dialogs.takePrompts(), IsEmpty());
    EXPECT_EQ(textOf(screen, "txtBeilage"), "Knödel");
    click(screen, "cmdBeilageSortOben");
    click(screen, "cmdNewBeilage");
    EXPECT_THAT(dialogs.takePrompts(), IsEmpty());
}

class HappyHourEditing : public EngineTest<OfficeScreenRig<HappyHourScreen>> {
protected:
    static constexpr Id beer = 24;

    void SetUp() override
    {
        updateCategory(services, {.id = 1, .name = "Suppen"});
        updateCategory(services, {.id = beer, .name = "Bier", .group = PrinterGroup::Counter});
    }
};
ON_BOTH_ENGINES(HappyHourEditing);

TEST_P(HappyHourEditing, RulesComeBackAsTheyWereChosen)
{
    open();
    EXPECT_THAT(rowsOf(screen, "TvwBestell"), ElementsAre("Suppen", "Bier"));
    EXPECT_FALSE(isEnabled(screen, "cmdHHSave"));
    clickRow(screen, "TvwBestell", "Bier");
    EXPECT_FALSE(isEnabled(screen, "ComboVon(6)"));
    setChecked(screen, "chWoche(6)", true);
    choose(screen, "ComboVon(6)", "17:30");
    choose(screen, "ComboBis(6)", "24:00");
    setChecked(screen, "chbHHPreis", true);
    type(screen, "txtHHRabatt", "12,5");
    click(screen, "cmdHHSave");
    EXPECT_THAT(happyHoursOf(db, beer), ElementsAre(HappyHour{7, {17, 30}, {23, 59}, 12}));

    clickRow(screen, "TvwBestell", "Suppen");
    EXPECT_EQ(textOf(screen, "txtHHRabatt"), "");
    EXPECT_FALSE(isEnabled(screen, "cmdHHDelete"));
    clickRow(screen, "TvwBestell", "Bier");
    EXPECT_EQ(textOf(screen, "ComboBis(6)") + " " + textOf(screen, "txtHHRabatt"), "24:00 12");

    dialogs.answer("OK");
    click(screen, "cmdHHDelete");
    EXPECT_TRUE(happyHoursOf(db, beer).empty());
}

TEST_P(HappyHourEditing, ARefusedOrFailedSaveKeepsTheOldRules)
{
    const std::vector<HappyHour> old{{1, {17, 0}, {19, 0}, 25}};
    replaceHappyHours(db, beer, old);
    open();
    clickRow(screen, "TvwBestell", "Bier");
    for (const char* percent : {"150", "-1"}) {
        type(screen, "txtHHRabatt", percent);
        click(screen, "cmdHHSave");
        EXPECT_EQ(markOn("txtHHRabatt"), colours::wrongValue) << percent;
    }
    type(screen, "txtHHRabatt", "keine Zahl");
    failStatementsWith(db, "INSERT");
    click(screen, "cmdHHSave");
    EXPECT_EQ(dialogs.last().icon, MessageIcon::Error);
    EXPECT_EQ(happyHoursOf(db, beer), old);

    db.observe({});
    click(screen, "cmdHHSave");
    EXPECT_EQ(happyHoursOf(db, beer).at(0).discountPercent, std::nullopt);
}

} // namespace
} // namespace morvel
