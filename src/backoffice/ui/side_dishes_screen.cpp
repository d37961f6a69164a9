#include "backoffice/ui/side_dishes_screen.h"

#include "core/services.h"
#include "core/text_keys.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/look/marks.h"
#include "widgets/office/office_lists.h"
#include "widgets/translate_form.h"

#include <QHeaderView>
#include <QLineEdit>

namespace morvel {
namespace {

constexpr int nameColumn = 1;

ListEditorSpec spec(const Language& texts)
{
    return {.name = "of_frmBeilage",
            .title = texts.GetLangText(Text::SideDishesStatus),
            .listName = "lvBeilage",
            .editorName = "frameBeilage",
            .newKey = {"cmdNewBeilage", "neue Beilage", "plus"},
            .deleteKey = {"cmdBeilageDelete", "Beilage löschen", "delete"},
            .saveKeyName = "cmdBeilageSave"};
}

std::vector<ListColumn<SideDish>> columns()
{
    return {{"", [](const SideDish& dish) { return QString::number(dish.position); }, SortMode::Amount, 0,
             Qt::AlignHCenter},
            {"Beilage", &SideDish::name, SortMode::Text, 1}};
}

} // namespace

SideDishesScreen::SideDishesScreen(const Services& services, QWidget* parent)
    : ListEditorScreen(spec(services.texts), columns(), parent), services(services),
      txtBeilage(editor->addField("Beilage:", makeEntryBox("txtBeilage"))),
      cmdBeilageSortOben(addMoveKey({"cmdBeilageSortOben", "verschieben nach oben", "up"}, SideDishStep::Up)),
      cmdBeilageSortUnten(addMoveKey({"cmdBeilageSortUnten", "verschieben nach unten", "down"}, SideDishStep::Down))
{
    showWhileEmpty(list, "Keine ");
    list->horizontalHeader()->setSectionsClickable(true);
    connect(list->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        if (column == nameColumn)
            sortByName();
    });
    connect(txtBeilage, &QLineEdit::textChanged, this, [this] { cmdSave->setEnabled(true); });
    setStatus(services.texts.GetLangText(Text::SideDishesStatus), " ");
    TranslateForm(this, services.texts);
}

TouchButton* SideDishesScreen::addMoveKey(const KeySpec& key, SideDishStep step)
{
    auto* button = new TouchButton(key.name, {}, key.icon);
    button->setToolTip(key.caption);
    addTool(button);
    onTap(button, this, [this, step] {
        const Id id = opened().value().id;
        moveSideDish(services.db, id, step);
        reopenWhere([id](const SideDish& dish) { return dish.id == id; });
        txtBeilage->clear();
        takeInputAsShown();
    });
    return button;
}

void SideDishesScreen::sortByName()
{
    SortListView(list, nameColumn, nextSortOrder);
    nextSortOrder = nextSortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
}

std::vector<SideDish> SideDishesScreen::readRecords()
{
    return renumberedSideDishes(services.db);
}

void SideDishesScreen::showRecord(const SideDish& dish)
{
    editor->setTitle(opened() ? "Beilage" : "Neue Beilage");
    txtBeilage->setText(dish.name);
    cmdSave->setEnabled(opened().has_value());
    cmdBeilageSortOben->setEnabled(dish.position > 1);
    cmdBeilageSortUnten->setEnabled(opened() && dish.position < std::ssize(list->rows()));
}

bool SideDishesScreen::saveRecord(SideDish dish)
{
    dish.name = txtBeilage->text();
    if (dish.name.isEmpty()) {
        markWrong(txtBeilage, "Geben Sie den Namen der Beilage ein.");
        return false;
    }
    saveSideDish(services, dish);
    return true;
}

void SideDishesScreen::savePressed()
{
    const Id edited = opened() ? opened()->id : 0;
    ListEditorScreen::savePressed();
    list->selectWhere([edited](const SideDish& dish) { return dish.id == edited; });
}

bool SideDishesScreen::deleteRecord(const SideDish& dish)
{
    if (!confirm(this, services.texts.GetLangText(Text::DeleteSideDishQuestion),
                 services.texts.GetLangText(Text::DeleteSideDishTitle), MessageIcon::Question, cautiousAnswer))
        return false;
    removeSideDish(services, dish);
    return true;
}

} // namespace morvel
