#pragma once

#include <QWidget>

class QLabel;

namespace morvel {

struct Appearance;
struct OrderLine;
struct OrderRow;
struct Register;
class OrderTable;

/// The open order's rows with their total below, and which of them is selected.
class OrderList : public QWidget {
    Q_OBJECT

public:
    explicit OrderList(Register& reg, QWidget* parent = nullptr);

    /// Takes on font and colours, the currency, and whether seats and courses are shown.
    void load(const Appearance& look);
    void setScale(double scale);

    /// Reads the whole order and selects `row`, or the last one when there is no such row.
    void populateWare(int row = -1);
    /// Reads the whole order after a void: a line that is left stays selected, and an emptied order shows a total of 0.
    void showAfterVoid();
    /// Adds a line that was just booked, and selects it.
    void UpdateLvWare(const OrderLine& line);
    /// Shows the selected line's new quantity.
    void updateSelected(const OrderLine& line);

    /// Selects a row and brings it into view; a row that doesn't exist changes nothing.
    void SelectLvWareLine(int row);
    void clearSelection();

    int rowCount() const;
    /// -1 for none.
    int selectedIndex() const;
    /// Valid until the list changes; null for none.
    const OrderRow* selectedRow() const;
    /// Null also when the selected row only stands under a line.
    const OrderLine* selectedLine() const;
    /// The selected line when the waiter has tapped it, rather than the program selected it.
    const OrderLine* tappedLine() const { return tapped ? selectedLine() : nullptr; }

signals:
    /// Another row or none is selected, or the selected line has changed.
    void selectionChanged();

private:
    void showTotal();
    void showTotal(const QString& total);

    Register& reg;
    OrderTable* LvWare;
    QWidget* footer;
    QLabel* txtTotal;
    QLabel* lblCurrency;
    bool tapped = false;
    int usualTotalWidth = 0;
    int widestTotalCharacter = 0; ///< the widest advance of a digit, point, comma or minus
};

} // namespace morvel
