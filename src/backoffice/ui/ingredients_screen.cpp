#include "backoffice/ui/ingredients_screen.h"

#include "backoffice/ingredient_rules.h"
#include "core/amounts.h"
#include "core/services.h"
#include "core/text_keys.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/look/marks.h"
#include "widgets/office/office_lists.h"
#include "widgets/translate_form.h"

#include <QLineEdit>

namespace morvel {
namespace {

constexpr int foodTab = 0;

ListEditorSpec spec()
{
    return {.name = "of_frmZutaten",
            .listName = "lvZutaten",
            .editorName = "frameZutat",
            .newKey = {"cmdZutatenNew", "neue Zutat", "plus"},
            .deleteKey = {"cmdZutatenDelete", "Zutat löschen", "delete"},
            .saveKeyName = "cmdZutatenSave"};
}

QString priceText(std::optional<double> price)
{
    return price ? formatAmount(*price) : QString();
}

std::vector<ListColumn<ListedIngredient>> columns(const Language& texts)
{
    using Listed = const ListedIngredient&;
    std::vector<ListColumn<ListedIngredient>> all{
        {texts.GetLangText(Text::IngredientColumnNumber), [](Listed row) { return QString::number(row.place); },
         SortMode::Amount},
        {texts.GetLangText(Text::IngredientColumnName), &ListedIngredient::name, SortMode::Text, 1}};
    int price = 0;
    for (const Text header : {Text::IngredientColumnPrice1, Text::IngredientColumnPrice2, Text::IngredientColumnPrice3,
                              Text::IngredientColumnPrice4}) {
        all.push_back({texts.GetLangText(header), [price](Listed row) { return priceText(row.prices[price]); },
                       SortMode::Amount});
        ++price;
    }
    return all;
}

} // namespace

IngredientsScreen::IngredientsScreen(const Services& services, QWidget* parent)
    : ListEditorScreen(spec(), columns(services.texts), parent), services(services),
      txtZutName(makeEntryBox("txtZutName"))
{
    addTab({"cmbCatMode1", "Speisen", "food"});
    addTab({"cmbCatMode2", "Theke", "drink"});
    list->setSorting(Sorting::FirstAscending);
    showWhileEmpty(list, "Keine ");
    editor->addField("Name:", txtZutName);
    for (int number = 1; number <= int(Ingredient().prices.size()); ++number)
        priceBoxes.push_back(
            editor->addField(QString("%1. Preis:").arg(number), makeNumberBox(QString("txtZutPreis%1").arg(number))));

    connect(this, &OfficeScreen::tabChosen, this, &OfficeScreen::open);
    connect(txtZutName, &QLineEdit::textChanged, this, [this] { cmdSave->setEnabled(true); });
    TranslateForm(this, services.texts);
}

PrinterGroup IngredientsScreen::shownGroup() const
{
    return currentTab() == foodTab ? PrinterGroup::Kitchen : PrinterGroup::Counter;
}

void IngredientsScreen::load()
{
    const Text group = currentTab() == foodTab ? Text::IngredientsStatusFood : Text::IngredientsStatusDrinks;
    setStatus(services.texts.GetLangText(Text::IngredientsStatus), services.texts.GetLangText(group));
    ListEditorScreen::load();
}

std::vector<ListedIngredient> IngredientsScreen::readRecords()
{
    std::vector<ListedIngredient> rows;
    for (const Ingredient& ingredient : ingredientsOf(services.db, shownGroup()))
        rows.push_back({ingredient, int(rows.size()) + 1});
    return rows;
}

void IngredientsScreen::showRecord(const ListedIngredient& ingredient)
{
    editor->setTitle(opened() ? "Zutat" : "Neue Zutat");
    txtZutName->setText(ingredient.name);
    for (std::size_t i = 0; i < priceBoxes.size(); ++i)
        priceBoxes[i]->setText(priceText(ingredient.prices[i]));
    cmdSave->setEnabled(opened().has_value());
}

bool IngredientsScreen::saveRecord(ListedIngredient ingredient)
{
    ingredient.name = txtZutName->text();
    if (ingredient.name.trimmed().isEmpty()) {
        const QString nameMissing = "Geben Sie den Namen der Zutat ein.";
        ingredient.name.isEmpty() ? markWrong(txtZutName, nameMissing) : markMissing(txtZutName, nameMissing);
        return false;
    }
    if (!opened())
        ingredient.group = shownGroup();
    QStringList typedPrices;
    for (const QLineEdit* box : priceBoxes)
        typedPrices << box->text();
    saveIngredient(services, ingredient, typedPrices);
    return true;
}

bool IngredientsScreen::deleteRecord(const ListedIngredient& ingredient)
{
    if (!confirm(this, services.texts.GetLangText(Text::DeleteIngredientQuestion),
                 services.texts.GetLangText(Text::DeleteIngredientTitle), MessageIcon::Question, cautiousAnswer))
        return false;
    removeIngredient(services, ingredient);
    return true;
}

} // namespace morvel
