#include "support/widgets/ui.h"
#include "widgets/look/colours.h"
#include "widgets/look/marks.h"
#include "widgets/office/form_card.h"
#include "widgets/office/list_editor.h"
#include "widgets/office/office_lists.h"
#include "widgets/office/office_screen.h"
#include "widgets/office/screen_stack.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <map>

namespace morvel {
namespace {

class TwoTabScreen : public OfficeScreen {
public:
    TwoTabScreen() : OfficeScreen("of_frmTwoTabs", "Test")
    {
        auto* card = new FormCard("frameFirma");
        card->addRequiredField("Name:", makeEntryBox("txtName"));
        card->addRequiredField("Ort:", makeEntryBox("txtOrt"));
        addTab({"cmdTab1", "Firma"}, card);
        addTab({"cmdTab2", "Liste"}, list);
        addSaveKey("cmdSave", [this, card] { saved = card->checkRequiredFields(); });
        onTab(1, addKey({"cmdListExport", "CSV", "export"}, [] {}));
        makeTickList(list);
        list->setRows({"Pils", "Apfelsaft"});
    }

    RowList<QString>* list = new RowList<QString>("lvNamen", {{"Name", std::identity(), SortMode::Text, 1}});
    bool saved = false;
};

class OfficeFrame : public testing::Test {
protected:
    OfficeFrame()
    {
        dialogs.attachTo(&screen);
        showScreen(&screen);
    }

    PresetDialogs dialogs;
    TwoTabScreen screen;
};

TEST_F(OfficeFrame, AKeyOfOneTabIsShownWithItsTabOnly)
{
    EXPECT_FALSE(isShown(&screen, "cmdListExport"));
    click(&screen, "cmdTab2");
    EXPECT_TRUE(isShown(&screen, "cmdListExport"));
    EXPECT_TRUE(isShown(&screen, "cmdSave"));
    click(&screen, "cmdTab1");
    EXPECT_FALSE(isShown(&screen, "cmdListExport"));
}

struct Drink {
    int id = 0;
    QString name;
};

/// A list editor on a tab of its own, as a settings screen holds one.
class DrinksTab : public QWidget {
public:
    DrinksTab()
    {
        auto* column = new QVBoxLayout(this);
        column->addWidget(drinks);
        name = drinks->editor->addField("Name:", makeEntryBox("txtDrink"));
        drinks->load();
    }

    ListEditor<Drink>* drinks =
        new ListEditor<Drink>({.name = "tabDrinks",
                               .listName = "lvDrinks",
                               .editorName = "frameDrink",
                               .newKey = {"cmdNew", "neu"},
                               .saveKeyName = "cmdSaveDrink"},
                              {{"Name", &Drink::name}},
                              {.read = [this] { return stored; },
                               .show = [this](const Drink& drink) { name->setText(drink.name); },
                               .save =
                                   [this](Drink drink) {
                                       if (name->text().trimmed().isEmpty())
                                           return false;
                                       drink.name = name->text();
                                       if (drink.id == 0)
                                           stored.push_back({int(stored.size()) + 1, drink.name});
                                       else
                                           stored[drink.id - 1] = drink;
                                       return true;
                                   }});
    QLineEdit* name = nullptr;
    std::vector<Drink> stored{{1, "Pils"}, {2, "Apfelsaft"}};
};

TEST(ListEditorPolicy, InputNotYetSavedIsSavedDroppedOrKeptAsTheUserSays)
{
    PresetDialogs dialogs;
    DrinksTab tab;
    dialogs.attachTo(&tab);
    showScreen(&tab);
    clickRow(&tab, "lvDrinks", "Pils");
    EXPECT_FALSE(tab.drinks->hasUnsavedInput());
    clickRow(&tab, "lvDrinks", "Apfelsaft"); // nothing typed: no question
    type(&tab, "txtDrink", "Apfelschorle");

    dialogs.answer("abbrechen");
    clickRow(&tab, "lvDrinks", "Pils");
    EXPECT_EQ(textOf(&tab, "txtDrink"), "Apfelschorle");
    EXPECT_EQ(tab.drinks->list->selected()->name, "Apfelsaft");

    dialogs.answer("speichern");
    clickRow(&tab, "lvDrinks", "Pils");
    EXPECT_EQ(tab.stored[1].name, "Apfelschorle");
    EXPECT_EQ(textOf(&tab, "txtDrink"), "Pils");

    type(&tab, "txtDrink", "Weizen");
    dialogs.answer("verwerfen");
    click(&tab, "cmdNew");
    EXPECT_EQ(textOf(&tab, "txtDrink"), "");
    EXPECT_EQ(tab.stored[0].name, "Pils");

    // A save that is refused keeps the input, and the editor keeps it too.
    type(&tab, "txtDrink", " ");
    dialogs.answer("speichern");
    EXPECT_FALSE(tab.drinks->settleInput());
    EXPECT_EQ(tab.stored.size(), 2u);
    EXPECT_EQ(textOf(&tab, "txtDrink"), " ");
}

TEST_F(OfficeFrame, ABlankRequiredFieldStopsTheSave)
{
    type(&screen, "txtName", "Zur Linde");
    type(&screen, "txtOrt", " ");
    click(&screen, "cmdSave");
    EXPECT_FALSE(screen.saved);
    EXPECT_EQ(dialogs.last().prompt, "mit * gekennzeichnete Felder sind Pflichtfelder!");
    EXPECT_EQ(markOf(findControl(&screen, "txtOrt")), colours::missingValue);
    EXPECT_FALSE(markOf(findControl(&screen, "txtName")).isValid());

    type(&screen, "txtOrt", "Ulm");
    click(&screen, "cmdSave");
    EXPECT_TRUE(screen.saved);
}

TEST_F(OfficeFrame, ATapTicksARowAndOnlyItsBoxUnticksIt)
{
    EXPECT_FALSE(isShown(&screen, "lvNamen"));
    click(&screen, "cmdTab2");
    EXPECT_FALSE(isShown(&screen, "txtName"));

    clickRow(&screen, "lvNamen", "Pils");
    clickHeader(&screen, "lvNamen", 0);
    clickRow(&screen, "lvNamen", 1);
    EXPECT_EQ(screen.list->rowModel().checkedRows(), std::vector<QString>{"Pils"});
    tickRow(&screen, "lvNamen", 1);
    EXPECT_TRUE(screen.list->rowModel().checkedRows().empty());
}

} // namespace
} // namespace morvel

namespace morvel {
namespace {

TEST(OfficeSizes, AWideScreenGivesLargerTypeAndFingerHighBoxes)
{
    ScreenStack stack;
    auto* screen = new TwoTabScreen;
    stack.push(screen);
    showScreen(&stack);
    const QWidget* box = control(screen, "txtName");
    std::map<int, std::pair<int, int>> seen; // width → font size and box height
    for (const int width : {800, 1920}) {
        stack.resize(width, 600);
        settle();
        seen[width] = {box->font().pointSize(), box->sizeHint().height()};
    }
    EXPECT_EQ(seen[800].first, QApplication::font().pointSize());
    EXPECT_GT(seen[1920].first, seen[800].first);
    EXPECT_GE(seen[1920].second, 40);
}

} // namespace
} // namespace morvel
