#pragma once

#include <vector>

class QBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;

namespace morvel {

class AmountBox;
class KeyGrid;
class Keypad;
class MarkedRows;
class MarkGrid;
class Settings;
class TouchButton;
struct Appearance;
struct PaymentMethod;

/// The controls of the checkout and where they lie: the grid above the function keys, the keypad above the payment
/// methods, and the totals above the pay keys.
struct CheckoutControls {
    /// Adds them all to `body`.
    CheckoutControls(MarkedRows& rows, QBoxLayout* body);

    /// Reads the colours, and which keys and columns are offered.
    void load(const Settings& settings);
    /// `scale` is how much the frame has grown.
    void setFonts(const Appearance& look, double scale);
    /// One key for each method.
    void LoadZahlungButtons(const std::vector<PaymentMethod>& methods);

    QLabel* lblTischSplitten;
    TouchButton* cmdExit3;
    MarkGrid* grid;
    Keypad* keypad;
    QLabel* cmdTitleZahlung;
    KeyGrid* pbZahlungsmethode;

    QLabel* lblTotal;
    QLineEdit* txtBar;
    QLineEdit* txtTrinkgeld;
    QLabel* lblRest;
    QLabel* lbl2; ///< the name of the chosen method over the amount given
    AmountBox* totalBox;
    AmountBox* cashBox;
    AmountBox* tipBox;
    AmountBox* changeBox;

    TouchButton* cmdSitzNr;
    TouchButton* cmdAllSelect;
    TouchButton* cmdExit;
    TouchButton* chLieferAdress;
    TouchButton* cmdKunden;
    TouchButton* chbImHaus;
    TouchButton* chbAusserHaus;
    TouchButton* cmdGutschein;
    TouchButton* cmdGetrenntPrint1;
    TouchButton* cmdGetrenntPrint;
    TouchButton* cmdBonPrint;
    TouchButton* cmdBBonPrint;
    QLabel* lblKundenDetails;

private:
    QLayout* titleRow();
    QLayout* gridColumn(MarkedRows& rows);
    QLayout* keypadColumn();
    QLayout* totalsColumn();
};

} // namespace morvel
