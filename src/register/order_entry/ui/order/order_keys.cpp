#include "register/order_entry/ui/order/order_keys.h"

#include "core/records/vouchers.h"
#include "core/setting_keys.h"
#include "core/settings.h"
#include "register/order_entry/line_edits.h"
#include "register/order_entry/order_rows.h"
#include "widgets/controls.h"
#include "widgets/keys/key_row.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/appearance.h"

#include <QBoxLayout>
#include <QWidget>

namespace morvel {
namespace {

constexpr int digitFontGain = 2;

} // namespace

OrderKeys::OrderKeys(QWidget* view)
    : pb10Key(named<QWidget>("pb10Key", view)), pbButton1(named<QWidget>("pbButton1", view)),
      Picture2(named<QWidget>("Picture2", view)), pbMenu2(named<QWidget>("pbMenu2", view))
{
    buildDigitKeys();
    buildLineKeys();
    buildOrderKeys();
    buildMenuKeys();
}

void OrderKeys::buildDigitKeys()
{
    for (const QChar digit : QStringView(u"7894561230"))
        cmd10key.push_back(new TouchButton(indexedName("cmd10key", int(cmd10key.size())), digit));
    const auto row = [this](int first) {
        return std::vector<KeyShare>{{cmd10key[first]}, {cmd10key[first + 1]}, {cmd10key[first + 2]}};
    };
    keyColumn(pb10Key, {row(0), row(3), row(6)});
}

void OrderKeys::buildLineKeys()
{
    cmdWareUnten = new TouchButton("cmdWareUnten", {}, "down");
    cmdWareOben = new TouchButton("cmdWareOben", {}, "up");
    cmdMenge = new TouchButton("cmdMenge");
    cmdNewKunde = new TouchButton("cmdNewKunde", {}, "user");
    cmdArtDelete = new TouchButton("cmdArtDelete", {}, "delete", KeyRole::Danger);
    cmdSitz = new TouchButton("cmdSitz");
    cmdGang = new TouchButton("cmdGang");
    cmdGutschein2 = new TouchButton("cmdGutschein2", {}, "voucher");
    noVoucherKey = new QWidget;
    placementRow = keyRow({{cmdSitz}, {cmdGang}, {cmdGutschein2}, {noVoucherKey}});
    keyColumn(pbButton1,
              {{{cmd10key.back()}, {cmdWareUnten}, {cmdWareOben}}, {{cmdMenge}, {cmdNewKunde}, {cmdArtDelete}}})
        ->addLayout(placementRow, 1);
}

void OrderKeys::buildOrderKeys()
{
    cmdArtikelEdit = new TouchButton("cmdArtikelEdit", " Zutaten Beilage");
    cmdHH = new TouchButton("cmdHH", "HH", "clock");
    cmdExtraText = new TouchButton("cmdExtraText", "Text", "note");
    cmdTalontext = new TouchButton("cmdTalontext", "Talon", "ticket");
    cmdPLU = new TouchButton("cmdPLU", "PLU", "barcode");
    cmdSaldo = new TouchButton("cmdSaldo", "Saldo", "send", KeyRole::Primary);
    cmdZwRechnung = new TouchButton("cmdZwRechnung", "Zwischen-\nrechnung", "receipt");
    cmdRechnung = new TouchButton("cmdRechnung", "Rechnung", "euro", KeyRole::Confirm);
    // The shares are the keys' widths in twips.
    keyColumn(Picture2,
              {{{cmdArtikelEdit, 1260}, {cmdHH, 1260}, {cmdExtraText, 855}, {cmdTalontext, 855}, {cmdPLU, 840}},
               {{cmdSaldo, 1260}, {cmdZwRechnung, 2130}, {cmdRechnung, 1650}}});
}

void OrderKeys::buildMenuKeys()
{
    cmdMengePlus = new TouchButton("cmdMengePlus", {}, "plus");
    cmdMengeMinus = new TouchButton("cmdMengeMinus", {}, "minus");
    cmdTischUmbuchen = new TouchButton("cmdTischUmbuchen", "Tisch umbuchen", "move");
    cmdBestellSplitt2 = new TouchButton("cmdBestellSplitt2", "getrennt zahlen", "split");
    keyColumn(pbMenu2, {{{cmdMengePlus}, {cmdMengeMinus}, {cmdTischUmbuchen, 2}, {cmdBestellSplitt2, 2}}});
}

void OrderKeys::load(const Settings& settings, const Appearance& look)
{
    for (QWidget* panel : {pbButton1, Picture2, pbMenu2})
        setFontSize(panel, look.intKassenBtnFont);
    for (TouchButton* digit : cmd10key)
        digit->setFontSize(look.intKassenBtnFont + digitFontGain);
    cmdSitz->setVisible(settings.isOn(setting::SitzVisible));
    cmdGang->setVisible(settings.isOn(setting::GangVisible));
    cmdGutschein2->setVisible(offersVouchers(settings));
    noVoucherKey->setVisible(cmdGutschein2->isHidden());
    // Seat and course key keep their width; what they leave goes to the end of the row.
    for (QWidget* last : QWidgetList{cmdGutschein2, noVoucherKey})
        placementRow->setStretchFactor(last, 1 + int(cmdSitz->isHidden()) + int(cmdGang->isHidden()));
    cmdZwRechnung->setVisible(settings.isOn(setting::ZWRVisible));
    for (TouchButton* key : {cmdMengePlus, cmdMengeMinus})
        key->setVisible(settings.isOn(setting::ViewPlusMinus));
}

void OrderKeys::setNarrow(bool narrow)
{
    // On a small screen the two wide keys of the row give up their pictures, so that both captions fit whole.
    cmdTischUmbuchen->setIconName(narrow ? QString() : "move");
    cmdBestellSplitt2->setIconName(narrow ? QString() : "split");
}

void OrderKeys::enableFor(const OrderRow* row, int index, int count)
{
    const bool editable = row && row->isLine() && isEditable(row->line);
    cmdArtDelete->setEnabled(row && (row->isLine() || row->kind == LineKind::TalonText));
    for (TouchButton* key : {cmdArtikelEdit, cmdTalontext, cmdMengePlus})
        key->setEnabled(editable);
    cmdMengeMinus->setEnabled(editable && row->line.quantity > 1);
    // With nothing selected these two still set the presets.
    for (TouchButton* key : {cmdSitz, cmdGang})
        key->setEnabled(editable || !row);
    cmdHH->setEnabled(row && row->isLine() && row->line.happyHourOffered);
    cmdWareOben->setEnabled(index > 0);
    cmdWareUnten->setEnabled(index >= 0 && index < count - 1);
}

} // namespace morvel
