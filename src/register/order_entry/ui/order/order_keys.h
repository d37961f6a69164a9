#pragma once

#include <QString>

#include <vector>

class QHBoxLayout;
class QWidget;

namespace morvel {

struct Appearance;
struct OrderRow;
class Settings;
class TouchButton;

/// The fixed keys of the order view on their four panels. What they do is the view's matter.
struct OrderKeys {
    /// The panels become children of `view`, which places them.
    explicit OrderKeys(QWidget* view);

    /// Takes on the font, and shows the keys that the settings ask for.
    void load(const Settings& settings, const Appearance& look);
    /// A narrow screen has no room for the split key beside the quantity keys.
    void setNarrow(bool narrow);
    /// Enables the keys that can work on this row, which is number `index` of `count`; null for no selection.
    void enableFor(const OrderRow* row, int index, int count);

    QWidget* pb10Key;
    std::vector<TouchButton*> cmd10key; ///< 7 8 9 4 5 6 1 2 3 0

    QWidget* pbButton1;
    TouchButton* cmdWareUnten;
    TouchButton* cmdWareOben;
    TouchButton* cmdMenge;
    TouchButton* cmdNewKunde;
    TouchButton* cmdArtDelete;
    TouchButton* cmdSitz;
    TouchButton* cmdGang;
    TouchButton* cmdGutschein2;

    QWidget* Picture2;
    TouchButton* cmdArtikelEdit;
    TouchButton* cmdHH;
    TouchButton* cmdExtraText;
    TouchButton* cmdTalontext;
    TouchButton* cmdPLU;
    TouchButton* cmdSaldo;
    TouchButton* cmdZwRechnung;
    TouchButton* cmdRechnung;

    QWidget* pbMenu2;
    TouchButton* cmdMengePlus;
    TouchButton* cmdMengeMinus;
    TouchButton* cmdTischUmbuchen;
    TouchButton* cmdBestellSplitt2;

private:
    void buildDigitKeys();
    void buildLineKeys();
    void buildOrderKeys();
    void buildMenuKeys();

    QHBoxLayout* placementRow; ///< seat, course and voucher key
    QWidget* noVoucherKey;     ///< keeps the voucher key's place while that is hidden
};

} // namespace morvel
