#include "register/order_handling/ui/move_items_dialog.h"

#include "core/records/staff.h"
#include "register/order_entry/register.h"
#include "register/order_entry/ui/main_register_link.h"
#include "register/order_entry/ui/mark_grid.h"
#include "register/order_handling/item_move.h"
#include "register/order_handling/ui/table_picker.h"
#include "widgets/controls.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/keys/key_row.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/appearance.h"
#include "widgets/translate_form.h"

#include <QBoxLayout>
#include <QLabel>
#include <QScopeGuard>

namespace morvel {
namespace {

constexpr int columnGap = 16;
constexpr int moveKeyHeight = 96;
constexpr int largerForCombos = 4;
constexpr QColor noTargetColour = colourFromNumber(128);

} // namespace

MoveItemsDialog::MoveItemsDialog(Register& reg, QWidget* host)
    : OrderDialog("frmOrderSplitt", reg.settings, host), reg(reg), grid(new MarkGrid(rows, MarkGrid::Purpose::Move)),
      target(new TablePicker(reg, "ComboEbeneSplitt", "ComboTischSplitt")),
      lblTischSplitten(makeLabel("lblTischSplitten")),
      cmdAllSelect(new TouchButton("cmdAllSelect", "alles auswählen", "check")),
      cmdTischSplitt(new TouchButton("cmdTischSplitt", "Tisch splitten", "move", KeyRole::Primary)),
      cmdExit(new TouchButton("cmdExit", "zurück zum Tisch", "back")),
      cmdExit3(new TouchButton("cmdExit3", {}, "close", KeyRole::Quiet))
{
    arrange();
    connect(cmdExit, &TouchButton::clicked, this, &MoveItemsDialog::cancel);
    connect(cmdExit3, &TouchButton::clicked, this, &MoveItemsDialog::cancel);
    connect(cmdTischSplitt, &TouchButton::clicked, this, &MoveItemsDialog::moveMarked);
    // However the dialog is left, the approval that opened it covers no later one.
    connect(this, &Overlay::closed, this, [&reg] { dropApproval(reg, Right::MoveItems); });
    connect(cmdAllSelect, &TouchButton::clicked, this, [this] {
        rows.toggleAll();
        grid->showChanges();
    });
}

void MoveItemsDialog::arrange()
{
    grid->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto* items = new QVBoxLayout;
    items->addWidget(grid, 1);
    items->addLayout(actionRow({cmdExit, cmdAllSelect}));

    lblTischSplitten->setWordWrap(true);
    cmdTischSplitt->setFixedHeight(moveKeyHeight);
    auto* destination = new QVBoxLayout;
    destination->addWidget(cmdExit3, 0, Qt::AlignRight);
    destination->addWidget(lblTischSplitten);
    destination->addWidget(target);
    destination->addStretch();
    destination->addWidget(cmdTischSplitt);

    auto* columns = new QHBoxLayout;
    columns->setSpacing(columnGap);
    columns->addLayout(items, 3);
    columns->addLayout(destination, 2);
    body()->addLayout(columns);
}

void MoveItemsDialog::applyFonts()
{
    const Appearance look = appearanceOf(reg.settings);
    grid->load(reg.settings);
    cmdExit->setFontSize(look.intKassenFormFont);
    cmdAllSelect->setFontSize(look.intKassenTextFont);
    cmdTischSplitt->setFontSize(look.intKassenTextFont);
    setFontSize(lblTischSplitten, look.intKassenTextFont);
    setFontSize(target, look.intKassenTextFont + largerForCombos);
}

void MoveItemsDialog::Load()
{
    TranslateForm(this, reg.texts);
    applyFonts();
    lblTischSplitten->setText("Splitten die Bestellung von " + reg.order.caption.simplified() + " auf ");
    rows = MarkedRows();
    runAction(parentWidget(), [this] {
        showOrder();
        noteMoveSource(reg);
        target->load(TableOffer::NotOthers, reg.order.intOrderMode == OrderKind::Table ? reg.order.intTischNr : Id(0));
        open();
    });
}

void MoveItemsDialog::cancel()
{
    finish(ScreenCommand::StartMenu);
}

void MoveItemsDialog::showOrder()
{
    const auto show = qScopeGuard([this] { grid->showNewRows(); });
    LoadUmbuchenGrid(reg, rows);
}

void MoveItemsDialog::moveMarked()
{
    if (!checkMainRegisterLink(this, reg.session))
        return;
    if (target->table() == 0)
        return target->markTable(noTargetColour);
    const std::vector<MarkRow> marked = rows.marked();
    if (marked.empty())
        return inform(this, "Markieren Sie zuerst, was auf den anderen Tisch soll.", cmdTischSplitt->text(),
                      MessageIcon::Warning);
    runAction(this, [&] { MoveMarkedItems(reg, marked, {target->table(), target->level()}); });
    // Also after a failure, which mostly means that another register has changed the order.
    if (runAction(this, [this] { showOrder(); }) && rows.isEmpty())
        finish(ScreenCommand::Tisch);
}

void MoveItemsDialog::finish(ScreenCommand command)
{
    dismiss();
    emit finished(command);
}

} // namespace morvel
