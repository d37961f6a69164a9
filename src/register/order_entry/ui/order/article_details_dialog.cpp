#include "register/order_entry/ui/order/article_details_dialog.h"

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

ArticleDetailsDialog::ArticleDetailsDialog(Register& reg, QWidget* host)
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
    connect(FrameZutaten, &IngredientPanel::saveRequested, this, &ArticleDetailsDialog::save);
    connect(FrameBeilage, &SideDishPanel::saveRequested, this, &ArticleDetailsDialog::save);
    connect(FrameZutaten, &IngredientPanel::cancelRequested, this, &ArticleDetailsDialog::finish);
    connect(FrameBeilage, &SideDishPanel::cancelRequested, this, &ArticleDetailsDialog::cancelSideDishes);
}

void ArticleDetailsDialog::edit(const OrderLine& orderLine)
{
    justBooked = false;
    start(orderLine, FrameZutaten);
}

void ArticleDetailsDialog::askSideDishes(const OrderLine& orderLine)
{
    justBooked = true;
    start(orderLine, FrameBeilage);
}

void ArticleDetailsDialog::start(const OrderLine& orderLine, QWidget* panel)
{
    line = orderLine;
    setFontSize(card(), appearanceOf(reg.settings).intKassenBtnFont);
    lblArtikel->setText(line.name);
    FrameZutaten->load(line);
    FrameBeilage->load(line);
    showPanel(panel);
    open();
}

void ArticleDetailsDialog::showPanel(QWidget* panel)
{
    FrameZutaten->setVisible(panel == FrameZutaten);
    FrameBeilage->setVisible(panel == FrameBeilage);
    cmdDetails1->setChecked(panel == FrameZutaten);
    cmdDetails2->setChecked(panel == FrameBeilage);
}

void ArticleDetailsDialog::save()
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

void ArticleDetailsDialog::cancelSideDishes()
{
    if (justBooked)
        runAction(this, [this] { removeJustBookedLine(reg, line); });
    finish();
}

void ArticleDetailsDialog::finish()
{
    dismiss();
    emit finished();
}

} // namespace morvel
