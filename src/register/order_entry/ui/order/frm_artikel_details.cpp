#include "register/order_entry/ui/order/frm_artikel_details.h"

#include "register/order_entry/line_edits.h"
#include "register/order_entry/register.h"
#include "register/order_entry/ui/main_register_link.h"
#include "register/order_entry/ui/order/ingredient_panel.h"
#include "register/order_entry/ui/order/side_dish_panel.h"
#include "widgets/controls.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/keys/key_row.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/appearance.h"
#include "widgets/translate_form.h"

#include <QBoxLayout>
#include <QLabel>

namespace morvel {

frmArtikelDetails::frmArtikelDetails(Register& reg, QWidget* host)
    : OrderDialog("frmArtikelDetails", reg.settings, host), reg(reg), lblArtikel(makeHeading("lblArtikel")),
      cmdDetails1(new TouchButton("cmdDetails1", "Zutaten")), cmdDetails2(new TouchButton("cmdDetails2", "Beilagen")),
      FrameZutaten(new IngredientPanel(reg)), FrameBeilage(new SideDishPanel(reg))
{
    lblArtikel->setWordWrap(true);
    cmdDetails1->setCheckable(true);
    cmdDetails2->setCheckable(true);
    auto* switches = new QWidget;
    keyColumn(switches, {{{cmdDetails1}, {cmdDetails2}}});
    QHBoxLayout* head = keyRow({{lblArtikel, 2}, {switches, 3}});
    head->setSpacing(4 * keyGap);
    body()->addLayout(head, 1);
    body()->addLayout(keyRow({{FrameZutaten}, {FrameBeilage}}), 11);
    TranslateForm(this, reg.texts);

    connect(cmdDetails1, &TouchButton::clicked, this, [this] { showPanel(FrameZutaten); });
    connect(cmdDetails2, &TouchButton::clicked, this, [this] { showPanel(FrameBeilage); });
    connect(FrameZutaten, &IngredientPanel::saveRequested, this, &frmArtikelDetails::save);
    connect(FrameBeilage, &SideDishPanel::saveRequested, this, &frmArtikelDetails::save);
    connect(FrameZutaten, &IngredientPanel::cancelRequested, this, &frmArtikelDetails::finish);
    connect(FrameBeilage, &SideDishPanel::cancelRequested, this, &frmArtikelDetails::cancelSideDishes);
}

void frmArtikelDetails::edit(const OrderLine& orderLine)
{
    justBooked = false;
    start(orderLine, FrameZutaten);
}

void frmArtikelDetails::askSideDishes(const OrderLine& orderLine)
{
    justBooked = true;
    start(orderLine, FrameBeilage);
}

void frmArtikelDetails::start(const OrderLine& orderLine, QWidget* panel)
{
    line = orderLine;
    setFontSize(card(), appearanceOf(reg.settings).intKassenBtnFont);
    lblArtikel->setText(line.name);
    FrameZutaten->load(line);
    FrameBeilage->load(line);
    showPanel(panel);
    open();
}

void frmArtikelDetails::showPanel(QWidget* panel)
{
    FrameZutaten->setVisible(panel == FrameZutaten);
    FrameBeilage->setVisible(panel == FrameBeilage);
    cmdDetails1->setChecked(panel == FrameZutaten);
    cmdDetails2->setChecked(panel == FrameBeilage);
}

void frmArtikelDetails::save()
{
    if (!checkMainRegisterLink(this, reg.session))
        return;
    // What was chosen on the panel that is not in front counts too: the waiter has entered it for the kitchen.
    LineDetails details;
    if (!FrameZutaten->isHidden() ||
        FrameZutaten->choices() != readIngredientChoices(line.ingredients, line.surcharges))
        details.ingredients = FrameZutaten->choices();
    if (!FrameBeilage->isHidden() || FrameBeilage->choices() != readSideDishes(line.sideDishes))
        details.sideDishes = FrameBeilage->choices();
    if (runAction(this, [&] { saveLineDetails(reg, line, details); }))
        finish();
}

void frmArtikelDetails::cancelSideDishes()
{
    if (justBooked)
        runAction(this, [this] { removeJustBookedLine(reg, line); });
    finish();
}

void frmArtikelDetails::finish()
{
    dismiss();
    emit finished();
}

} // namespace morvel
