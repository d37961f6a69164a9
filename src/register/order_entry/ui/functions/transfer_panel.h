#pragma once

#include "register/order_entry/table_transfer.h"
#include "widgets/controls.h"
#include "widgets/lists/touch_list.h"

class QComboBox;
class QLayout;

namespace morvel {

class TouchButton;

/// The sub-panel "pbF6": hands the operator's tables and orders to a colleague, another register or a terminal.
class TransferPanel : public Card {
    Q_OBJECT

public:
    /// Its keyboard lies on `screen`, where it has room beside the box.
    TransferPanel(Register& reg, QWidget* screen);

    /// Lists the operator's orders and the possible targets anew, with nothing chosen.
    void rebuild();

signals:
    void handedOver();

protected:
    /// The hint under the lists stays a little smaller than the panel's type, as that grows with the screen.
    void changeEvent(QEvent* event) override;

private:
    using OrderList = RowList<HeldOrder>;

    QLayout* makeLists();
    QLayout* makeTargets();
    void fillTargets();
    void showList(OrderList* list);
    void updateControls();
    std::optional<TransferTarget> chosenTarget();
    void confirm();

    Register& reg;
    std::vector<TransferTarget> targets;

    TouchButton* cmdUETisch;
    TouchButton* cmdUEOrder;
    OrderList* lvTischUser;
    OrderList* lvUserOrder;
    OrderList* lvUserEbeneOrder;
    OrderList* shownList;
    QComboBox* ComboUser;
    QLabel* lblCKasse;
    QComboBox* ComboKasse;
    QLabel* Label3;
    QLineEdit* txtAKasseUser;
    TouchButton* keyboardKey;
    TouchButton* cmdTUebergeben;
    QLabel* hint = nullptr;
};

} // namespace morvel
