#pragma once

#include "register/order_entry/ui/frame_geometry.h"

#include <QWidget>

#include <array>
#include <vector>

namespace morvel {

class Settings;
class TouchButton;

/// The keys of the function panel: the upper row, then the right column.
enum class FunctionKey {
    InvoiceSearch, ///< cmdRechnungSuche
    VoidBill,      ///< cmdFBonStorno
    Closing,       ///< cmdZAb
    Withdrawal,    ///< cmdAusgabe
    Deposit,       ///< cmdEingabe
    LastBill,      ///< cmdLastBon2
    Reserve,       ///< cmdTischReservieren
    Transfer,      ///< cmdTischUebergeben
    XReport,       ///< cmdXAb
    MonthReport,   ///< cmdMUmsatz
    Voucher,       ///< cmdGutschein
};

/// The function panel "frameM4": its keys around one sub-panel at a time. The owner of a function adds its sub-panel,
/// connects its key, and calls `markKey` and `showPanel` from there.
class FunctionPanel : public QWidget {
    Q_OBJECT

public:
    explicit FunctionPanel(QWidget* parent);

    TouchButton* key(FunctionKey which) const { return keys.at(std::size_t(which)); }
    /// Takes a sub-panel over, hidden, and keeps it at the size of the free area. A `Card` with a layout suits it.
    void addPanel(QWidget* panel);
    /// Shows this sub-panel and hides the others; null hides all.
    void showPanel(QWidget* panel);
    /// Greys every key.
    void ResetFunktionButtons();
    /// Greys the other keys and marks this one as the open function.
    void markKey(FunctionKey which);

    /// Reads which keys are offered, and their font.
    void load(const Settings& settings);
    /// Starts afresh, with no key marked and no sub-panel, and sends `opened`.
    void open();
    /// Places keys and sub-panels, after the panel got its size; a wide frame gives them larger type.
    void arrange(const FrameGeometry& frame);

signals:
    /// The menu key has opened the panel; the invoice search shows itself.
    void opened();

private:
    void arrangeColumn(const QRect& topKey, int margin, int gap);

    void growType();

    std::array<TouchButton*, std::size_t(FunctionKey::Voucher) + 1> keys{};
    struct Panel {
        QWidget* widget;
        double points; ///< of its own type, which a wide frame makes larger
    };
    std::vector<Panel> panels;
    QRect panelArea;
    int keyPoints = 0;
    double typeGrowth = 1;
};

} // namespace morvel
