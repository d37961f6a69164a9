#include "register/order_entry/ui/order/ingredient_panel.h"

#include "core/records/order_lines.h"
#include "core/setting_keys.h"
#include "register/order_entry/happy_hour.h"
#include "register/order_entry/line_display.h"
#include "register/order_entry/register.h"
#include "widgets/controls.h"
#include "widgets/keys/key_grid.h"
#include "widgets/keys/key_row.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/colours.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>

namespace morvel {
namespace {

constexpr int priceCount = 4;
constexpr int dataFontSize = 11;

} // namespace

IngredientPanel::IngredientPanel(Register& reg, QWidget* parent)
    : QWidget(parent), reg(reg), txtPreis(makeLabel("txtPreis")), txtHHPreis(makeLabel("txtHHPreis")),
      txtMenge(makeLabel("txtMenge")), txtTax(makeLabel("txtTax")),
      lvDefault(new RowList<Entry>(
          "lvDefault",
          {{"", [](const Entry& entry) { return ingredientText(entry.choice.use, entry.name); }, SortMode::Text, 1},
           {"", [](const Entry& entry) { return formatAmount(entry.choice.surcharge); }, SortMode::Amount}})),
      cmdZutatenText1(new TouchButton("cmdZutatenText1", "ohne")),
      cmdZutatenText2(new TouchButton("cmdZutatenText2", "extra")),
      cmdZutatenDelete(new TouchButton("cmdZutatenDelete", "Zutat entfernen")),
      priceKeys(new KeyGrid("cmdZutatenPreis", priceCount, 1)),
      pbZutaten(named<KeyGrid>("pbZutaten", "cmdZutaten", 1, 1))
{
    setObjectName("FrameZutaten");
    lvDefault->horizontalHeader()->hide();
    lvDefault->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    cmdZutatenText1->setCheckable(true);
    cmdZutatenText2->setCheckable(true);
    for (int index = 0; index < priceCount; ++index)
        priceKeys->key(index)->setFace(colours::highlight);
    auto* cmdExit = new TouchButton("cmdExit", "übernehmen", "check", KeyRole::Confirm);
    auto* cmdClose = new TouchButton("cmdClose", "abbrechen");
    auto* besideSave = new QWidget;
    keyColumn(besideSave, {{{cmdZutatenDelete}}, {{cmdClose}}});

    auto* left = new QWidget;
    QVBoxLayout* column = keyColumn(left);
    column->addLayout(buildLineData());
    column->addWidget(lvDefault, 4);
    column->addLayout(keyRow({{cmdZutatenText1}, {cmdZutatenText2}}), 1);
    column->addLayout(keyRow({{priceKeys}}), 1);
    column->addLayout(keyRow({{cmdExit}, {besideSave}}), 2);
    QHBoxLayout* halves = keyRow({{left, 2}, {pbZutaten, 3}});
    halves->setSpacing(4 * keyGap);
    keyColumn(this)->addLayout(halves);

    connect(cmdExit, &TouchButton::clicked, this, &IngredientPanel::saveRequested);
    connect(cmdClose, &TouchButton::clicked, this, &IngredientPanel::cancelRequested);
    connectKeys();
}

QLayout* IngredientPanel::buildLineData()
{
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 2 * keyGap);
    grid->setHorizontalSpacing(3 * keyGap);
    const std::pair<const char*, QLabel*> fields[] = {
        {"Preis:", txtPreis}, {"Menge:", txtMenge}, {"Happy-Hour:", txtHHPreis}, {"MwSt.:", txtTax}};
    int place = 0;
    for (const auto& [caption, value] : fields) {
        QLabel* label = makeLabel({}, caption);
        setFontSize(label, dataFontSize);
        setFontSize(value, dataFontSize, QFont::Bold);
        grid->addWidget(label, place / 2, place % 2 * 2);
        grid->addWidget(value, place / 2, place % 2 * 2 + 1);
        ++place;
    }
    return grid;
}

void IngredientPanel::connectKeys()
{
    connect(pbZutaten, &KeyGrid::keyClicked, this, [this](int index) { offerPrices(offered.at(index)); });
    connect(priceKeys, &KeyGrid::keyClicked, this, &IngredientPanel::pressPrice);
    connect(cmdZutatenText1, &TouchButton::clicked, this, [this] { pressWord(IngredientUse::Without); });
    connect(cmdZutatenText2, &TouchButton::clicked, this, [this] { pressWord(IngredientUse::Extra); });
    connect(cmdZutatenDelete, &TouchButton::clicked, this, &IngredientPanel::removeSelected);
    connect(lvDefault, &TouchList::selectedRowChanged, this,
            [this](int row) { cmdZutatenDelete->setEnabled(row >= 0); });
}

void IngredientPanel::load(const OrderLine& line)
{
    showLineData(line);
    IngredientNames names(reg.db);
    std::vector<Entry> entries;
    for (const IngredientChoice& choice : readIngredientChoices(line.ingredients, line.surcharges)) {
        const QString name = names.nameOf(choice.number);
        entries.push_back({choice, name.isEmpty() ? "(gelöschte Zutat)" : name});
    }
    lvDefault->setRows(std::move(entries));

    offered = ingredientsOf(reg.db, line.group);
    QStringList captions;
    for (const Ingredient& ingredient : offered)
        captions << ingredient.name;
    pbZutaten->showCaptions(captions, reg.settings.number(setting::ZutatTasteSpalten));
    for (int index = 0; index < priceCount; ++index)
        priceKeys->key(index)->hide();
    for (int index = 0; index < pbZutaten->count(); ++index)
        pbZutaten->key(index)->setFace({});
    pending.reset();
    setPendingWord(IngredientUse::Plain);
}

IngredientChoices IngredientPanel::choices() const
{
    IngredientChoices chosen;
    for (const Entry& entry : lvDefault->rows())
        chosen.push_back(entry.choice);
    return chosen;
}

void IngredientPanel::showLineData(const OrderLine& line)
{
    const std::optional<double> offer = happyHourOfferOf(reg, line);
    txtPreis->setText(formatAmount(line.basePrice * line.quantity));
    txtHHPreis->setText(offer ? formatAmount(*offer) : "kein");
    txtMenge->setText(formatNumber(line.quantity));
    txtTax->setText(formatNumber(line.takeAwayVat.percent));
}

void IngredientPanel::offerPrices(const Ingredient& ingredient)
{
    pending = ingredient;
    for (int index = 0; index < int(offered.size()); ++index)
        pbZutaten->key(index)->setFace(offered[index].id == ingredient.id ? colours::highlight : QColor());
    for (int index = 0; index < priceCount; ++index) {
        const double price = ingredient.prices[index].value_or(0);
        priceKeys->key(index)->setText(formatAmount(price));
        priceKeys->key(index)->setVisible(index == 0 || price != 0);
    }
}

void IngredientPanel::pressWord(IngredientUse word)
{
    const int row = lvDefault->selectedRow();
    if (row >= 0) {
        Entry entry = lvDefault->rows()[row];
        entry.choice.use = word;
        lvDefault->rowModel().setRow(row, entry);
    }
    setPendingWord(row >= 0 ? IngredientUse::Plain : word);
}

void IngredientPanel::setPendingWord(IngredientUse word)
{
    pendingWord = word;
    cmdZutatenText1->setChecked(word == IngredientUse::Without);
    cmdZutatenText2->setChecked(word == IngredientUse::Extra);
}

void IngredientPanel::pressPrice(int index)
{
    if (!pending)
        return;
    const double price = pending->prices[index].value_or(0);
    std::vector<Entry> entries = lvDefault->rows();
    entries.push_back({{pendingWord, pending->number, price}, pending->name});
    lvDefault->setRows(std::move(entries));
    lvDefault->scrollToBottom();
    setPendingWord(IngredientUse::Plain);
    displayUnitPrice(reg, pending->name, price);
}

void IngredientPanel::removeSelected()
{
    std::vector<Entry> entries = lvDefault->rows();
    entries.erase(entries.begin() + lvDefault->selectedRow());
    lvDefault->setRows(std::move(entries));
}

} // namespace morvel
