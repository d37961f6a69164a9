#include "register/checkout/ui/checkout_controls.h"

#include "core/records/payment_methods.h"
#include "core/records/vouchers.h"
#include "core/setting_keys.h"
#include "core/settings.h"
#include "register/checkout/checkout.h"
#include "register/checkout/ui/amount_box.h"
#include "register/order_entry/ui/mark_grid.h"
#include "widgets/controls.h"
#include "widgets/input/amount_box.h"
#include "widgets/input/keypad.h"
#include "widgets/keys/key_grid.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/appearance.h"
#include "widgets/look/twips.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace morvel {
namespace {

constexpr int keyGap = 5;
constexpr int columnGap = 10;
/// Fewer methods leave slots empty rather than making their keys huge; more take a second column.
constexpr int methodRows = 4;

/// After a partial bill the rest is marked at once, so the second half of a double tap would pay that too.
class PayKey : public TouchButton {
public:
    using TouchButton::TouchButton;

protected:
    void mouseDoubleClickEvent(QMouseEvent*) override {}
};

/// Shares the room equally among the keys that are shown.
QWidget* keyBox(QBoxLayout::Direction direction, std::initializer_list<TouchButton*> keys)
{
    auto* box = new QWidget;
    box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto* layout = new QBoxLayout(direction, box);
    layout->setContentsMargins({});
    layout->setSpacing(keyGap);
    for (TouchButton* key : keys) {
        key->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        layout->addWidget(key, 1);
    }
    return box;
}

QLineEdit* amountEntry(const QString& name)
{
    auto* entry = named<QLineEdit>(name);
    entry->setFrame(false);
    entry->setMaxLength(longestTypedAmount);
    acceptAmountsOnly(entry);
    return entry;
}

} // namespace

CheckoutControls::CheckoutControls(MarkedRows& rows, QBoxLayout* body)
{
    auto* columns = new QHBoxLayout;
    columns->setSpacing(columnGap);
    columns->addLayout(gridColumn(rows), 54);
    columns->addLayout(keypadColumn(), 24);
    columns->addLayout(totalsColumn(), 22);
    body->setSpacing(keyGap);
    body->addLayout(titleRow());
    body->addLayout(columns, 1);

    // Guests can see the screen, so the customer's figures are kept but never shown.
    auto* details = named<QGroupBox>("FrameKundenDetails", " Kunden - Details ", body->parentWidget());
    lblKundenDetails = makeLabel("lblKundenDetails", {}, details);
    details->hide();
}

QLayout* CheckoutControls::titleRow()
{
    lblTischSplitten = makeWrappedLabel("lblTischSplitten", "Markieren Sie die Artikel, die getrennt bezahlt werden.");
    cmdExit3 = new TouchButton("cmdExit3", {}, "close", KeyRole::Quiet);

    auto* row = new QHBoxLayout;
    row->addWidget(lblTischSplitten, 1);
    row->addWidget(cmdExit3);
    return row;
}

QLayout* CheckoutControls::gridColumn(MarkedRows& rows)
{
    grid = new MarkGrid(rows, MarkGrid::Purpose::Pay);
    grid->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    cmdSitzNr = new TouchButton("cmdSitzNr", "Sitzplatz", "users");
    cmdAllSelect = new TouchButton("cmdAllSelect", "alles auswählen", "check");
    cmdExit = new TouchButton("cmdExit", "zurück", "back");
    chLieferAdress = new TouchButton("chLieferAdress", "Adresse", "edit");
    cmdKunden = new TouchButton("cmdKunden", "Kunde", "user");
    chbImHaus = new TouchButton("chbImHaus", "im Haus", "home");
    chbAusserHaus = new TouchButton("chbAusserHaus", "außer Haus", "takeaway");
    cmdGutschein = new TouchButton("cmdGutschein", "Gutschein", "voucher");
    for (TouchButton* toggle : {chLieferAdress, chbImHaus, chbAusserHaus})
        toggle->setCheckable(true);

    auto* keys = new QHBoxLayout;
    keys->setSpacing(keyGap);
    keys->addWidget(keyBox(QBoxLayout::TopToBottom, {cmdSitzNr, cmdAllSelect, cmdExit}), 3);
    keys->addWidget(keyBox(QBoxLayout::TopToBottom, {chLieferAdress, cmdKunden}), 2);
    keys->addWidget(keyBox(QBoxLayout::TopToBottom, {chbImHaus, chbAusserHaus}), 2);
    keys->addWidget(keyBox(QBoxLayout::TopToBottom, {cmdGutschein}), 2);

    auto* column = new QVBoxLayout;
    column->addWidget(grid, 72);
    column->addLayout(keys, 28);
    return column;
}

QLayout* CheckoutControls::keypadColumn()
{
    keypad = new Keypad(indexedDigitRows("cmd1all", {{{indexedName("cmd1all", 9), "0"},
                                                      {indexedName("cmd1all", 10), ","},
                                                      {"cmd1allClear", "C", KeypadKey::Kind::Clear}}}));
    pbZahlungsmethode = new KeyGrid("cmdZahlungsmethode", 1, methodRows);
    pbZahlungsmethode->setObjectName("pbZahlungsmethode");
    pbZahlungsmethode->setGap(keyGap);
    cmdTitleZahlung = makeLabel("cmdTitleZahlung", "Zahlungsmethode");
    for (QWidget* part : QWidgetList{keypad, pbZahlungsmethode})
        part->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    auto* column = new QVBoxLayout;
    column->addWidget(keypad, 1);
    column->addWidget(cmdTitleZahlung);
    column->addWidget(pbZahlungsmethode, 1);
    return column;
}

QLayout* CheckoutControls::totalsColumn()
{
    lblTotal = makeLabel("lblTotal");
    txtBar = amountEntry("txtBar");
    txtTrinkgeld = amountEntry("txtTrinkgeld");
    lblRest = makeLabel("lblRest");
    totalBox = new AmountBox("Picture9", makeLabel("lbl1", "Gesamt"), lblTotal);
    lbl2 = makeLabel("lbl2", "Bar");
    cashBox = new AmountBox("Picture10", lbl2, txtBar);
    tipBox = new AmountBox("Picture3", makeLabel("Label3", "Trinkgeld"), txtTrinkgeld);
    changeBox = new AmountBox("Picture8", makeLabel("lbl3", "Zurück"), lblRest);
    cmdGetrenntPrint1 = new TouchButton("cmdGetrenntPrint1", "Talon Küche", "food");
    cmdGetrenntPrint = new TouchButton("cmdGetrenntPrint", "Talon Theke", "drink");
    cmdBonPrint = new PayKey("cmdBonPrint", "Bon", "receipt", KeyRole::Confirm);
    cmdBBonPrint = new PayKey("cmdBBonPrint", "Bewirtungsbeleg", "document", KeyRole::Confirm);

    auto* boxes = new QVBoxLayout;
    boxes->setSpacing(keyGap);
    for (AmountBox* box : {totalBox, cashBox, tipBox, changeBox})
        boxes->addWidget(box, 1);
    auto* column = new QVBoxLayout;
    column->addLayout(boxes, 54);
    column->addWidget(keyBox(QBoxLayout::LeftToRight, {cmdGetrenntPrint1, cmdGetrenntPrint}), 15);
    column->addWidget(keyBox(QBoxLayout::TopToBottom, {cmdBonPrint, cmdBBonPrint}), 31);
    return column;
}

void CheckoutControls::load(const Settings& settings)
{
    grid->load(settings);
    totalBox->setLook(AmountBox::Look::Total);
    changeBox->setLook(AmountBox::Look::Plain);

    chbImHaus->parentWidget()->setVisible(settings.number(setting::AktImHaus) != 0);
    cmdGutschein->parentWidget()->setVisible(offersVouchers(settings));
    const bool offersTalons = settings.number(setting::SaldoTalon) == 0 && settings.number(setting::TalonVisible) != 0;
    cmdGetrenntPrint1->setVisible(offersTalons);
    cmdGetrenntPrint->setVisible(offersTalons);
}

void CheckoutControls::setFonts(const Appearance& look, double scale)
{
    const auto grown = [scale](int points) { return qRound(points * captionScale(scale)); };
    setFontSize(lblTischSplitten, grown(look.intKassenTextFont), QFont::Bold);
    grid->growType(captionScale(scale));
    setFontSize(keypad, grown(look.intKassenBtnFont + 2), QFont::Bold);
    for (QWidget* part : QWidgetList{cmdTitleZahlung, pbZahlungsmethode, cmdBonPrint, cmdBBonPrint})
        setFontSize(part, grown(look.intKassenFormFont), QFont::Bold);
    for (TouchButton* key : {cmdSitzNr, cmdAllSelect, cmdExit, chLieferAdress, cmdKunden, chbImHaus, chbAusserHaus,
                             cmdGutschein, cmdGetrenntPrint1, cmdGetrenntPrint})
        key->setFontSize(grown(look.intKassenFormFont));
}

void CheckoutControls::LoadZahlungButtons(const std::vector<PaymentMethod>& methods)
{
    const int count = int(methods.size());
    const int columns = count > methodRows + 1 ? 2 : 1;
    pbZahlungsmethode->setGrid(columns, std::max(methodRows, (count + columns - 1) / columns));
    for (int index = 0; index < pbZahlungsmethode->count(); ++index) {
        TouchButton* key = pbZahlungsmethode->key(index);
        key->setVisible(index < count);
        if (index >= count)
            continue;
        key->setText(methods[index].name);
        key->setIconName(columns > 1 ? "" : methods[index].cash ? "cash" : "card");
        key->setCheckable(true); // the chosen method takes the highlight; the others stay plain
    }
}

} // namespace morvel
