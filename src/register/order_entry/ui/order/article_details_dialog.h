#pragma once

#include "core/records/order_lines.h"
#include "register/order_entry/ui/order_dialog.h"

class QLabel;

namespace morvel {

struct Register;
class IngredientPanel;
class SideDishPanel;
class TouchButton;

/// The dialog for one order line's ingredients and side dishes. Nothing is stored before "übernehmen".
class ArticleDetailsDialog : public OrderDialog {
    Q_OBJECT

public:
    ArticleDetailsDialog(Register& reg, QWidget* host);

    /// Opens it on the ingredients.
    void edit(const OrderLine& orderLine);
    /// Opens it on the side dishes of a line that was just booked; cancelling that panel takes the line back.
    void askSideDishes(const OrderLine& orderLine);

signals:
    /// The waiter has left it, by whichever key: the order list is to be rebuilt.
    void finished();

private:
    void start(const OrderLine& orderLine, QWidget* panel);
    void showPanel(QWidget* panel);
    void save();
    void cancelSideDishes();
    void finish();

    Register& reg;
    QLabel* lblArtikel;
    TouchButton* cmdDetails1;
    TouchButton* cmdDetails2;
    IngredientPanel* FrameZutaten;
    SideDishPanel* FrameBeilage;
    OrderLine line;
    bool justBooked = false;
};

} // namespace morvel
