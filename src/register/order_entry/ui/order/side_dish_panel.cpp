#include "register/order_entry/ui/order/side_dish_panel.h"

#include "core/records/line_extras.h"
#include "core/records/side_dishes.h"
#include "core/services.h"
#include "core/setting_keys.h"
#include "register/order_entry/line_edits.h"
#include "register/order_entry/ui/main_register_link.h"
#include "widgets/controls.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/keys/key_grid.h"
#include "widgets/keys/key_row.h"
#include "widgets/keys/touch_button.h"

#include <QBoxLayout>
#include <QLabel>

namespace morvel {
namespace {

constexpr int pickerColumns = 2;
constexpr QSize pickerSize{480, 520};

QStringList sideDishNames(Database& db)
{
    QStringList names;
    for (const SideDish& dish : allSideDishes(db))
        names << dish.name;
    return names;
}

/// Says, in place of the keys of a list without side dishes, where they are made.
QLabel* makeNoSideDishNote()
{
    QLabel* note = makeLabel("lblKeineBeilagen", "Es gibt noch keine Beilagen. Sie werden im Office unter „Artikel“, "
                                                 "„Beilage“ angelegt und stehen dann hier zur Wahl.");
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    return note;
}

/// Shows the side dishes as keys, or the note when there is none.
void showSideDishes(KeyGrid* keys, QLabel* note, const QStringList& names, int columns)
{
    keys->showCaptions(names, columns);
    note->setVisible(names.isEmpty());
}

} // namespace

SideDishPanel::SideDishPanel(const Services& services, QWidget* parent)
    : QWidget(parent), services(services),
      lvDefaultBeilage(new RowList<QString>("lvDefaultBeilage", {{"Beilage", std::identity(), SortMode::Text, 1}})),
      pbBeilage(named<KeyGrid>("pbBeilage", "cmdBeilage", 1, 1)), lblKeineBeilagen(makeNoSideDishNote())
{
    setObjectName("FrameBeilage");
    auto* cmdBeilageDelete = new TouchButton("cmdBeilageDelete", "Beilage entfernen", "delete");
    auto* cmdBeilageOK = new TouchButton("cmdBeilageOK", "übernehmen", "check", KeyRole::Confirm);
    auto* cmdBeilageAbbrechen = new TouchButton("cmdBeilageAbbrechen", "abbrechen", "close");
    auto* left = new QWidget;
    keyColumn(left, {{{lvDefaultBeilage}}, {{cmdBeilageDelete}}, {{cmdBeilageOK}}, {{cmdBeilageAbbrechen}}})
        ->setStretch(0, 6);
    auto* right = new QWidget;
    auto* rightColumn = new QVBoxLayout(right);
    rightColumn->setContentsMargins(0, 0, 0, 0);
    rightColumn->addWidget(lblKeineBeilagen);
    rightColumn->addWidget(pbBeilage, 1);
    QHBoxLayout* halves = keyRow({{left, 2}, {right, 3}});
    halves->setSpacing(4 * keyGap);
    keyColumn(this)->addLayout(halves);

    connect(cmdBeilageOK, &TouchButton::clicked, this, &SideDishPanel::saveRequested);
    connect(cmdBeilageAbbrechen, &TouchButton::clicked, this, &SideDishPanel::cancelRequested);
    connect(pbBeilage, &KeyGrid::keyClicked, this,
            [this](int index) { showChoices(choices() << pbBeilage->key(index)->text()); });
    connect(lvDefaultBeilage, &TouchList::selectedRowChanged, cmdBeilageDelete,
            [cmdBeilageDelete](int row) { cmdBeilageDelete->setEnabled(row >= 0); });
    connect(cmdBeilageDelete, &TouchButton::clicked, this, [this] {
        QStringList dishes = choices();
        dishes.removeAt(lvDefaultBeilage->selectedRow());
        showChoices(dishes);
    });
}

void SideDishPanel::load(const OrderLine& line)
{
    showSideDishes(pbBeilage, lblKeineBeilagen, sideDishNames(services.db),
                   services.settings.number(setting::BeilageTasteSpalten));
    showChoices(readSideDishes(line.sideDishes));
}

QStringList SideDishPanel::choices() const
{
    return {lvDefaultBeilage->rows().begin(), lvDefaultBeilage->rows().end()};
}

void SideDishPanel::showChoices(const QStringList& dishes)
{
    lvDefaultBeilage->setRows({dishes.begin(), dishes.end()});
    lvDefaultBeilage->scrollToBottom();
}

SideDishDialog::SideDishDialog(const Services& services, QWidget* host)
    : Overlay("frmBeilage", host), services(services), keys(new KeyGrid("cmdBeilage", 1, 1)),
      lblKeineBeilagen(makeNoSideDishNote())
{
    addCloseKey("imgCancel");
    setCardSize(pickerSize);
    body()->addWidget(lblKeineBeilagen);
    body()->addWidget(keys, 1);
    connect(keys, &KeyGrid::keyClicked, this, [this](int index) { store(keys->key(index)->text()); });
}

void SideDishDialog::ask(const OrderLine& orderLine)
{
    line = orderLine;
    setTitle(line.name);
    showSideDishes(keys, lblKeineBeilagen, sideDishNames(services.db), pickerColumns);
    open();
}

void SideDishDialog::store(const QString& dish)
{
    if (!checkMainRegisterLink(this, services.session))
        return;
    if (!runAction(this, [&] { SaveBeilagen(services, line, {dish}); }))
        return;
    dismiss();
    emit sideDishChanged();
}

} // namespace morvel
