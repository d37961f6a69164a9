#include "support/widgets/ui.h"
#include "widgets/look/colours.h"
#include "widgets/look/marks.h"
#include "widgets/office/form_card.h"
#include "widgets/office/office_lists.h"
#include "widgets/office/office_screen.h"

#include <QBoxLayout>
#include <QLineEdit>

#include <gtest/gtest.h>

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
