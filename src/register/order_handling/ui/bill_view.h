#pragma once

#include "register/order_handling/bill_search.h"
#include "widgets/lists/touch_list.h"

class QLabel;

namespace morvel {

class Language;

/// One finished bill: its header above its lines.
class BillView : public QWidget {
    Q_OBJECT

public:
    explicit BillView(const Language& texts);

    void ShowBill(const BillDetails& details);
    /// Shows no bill, and this text in place of its header.
    void clear(const QString& message = {});
    /// Null while none is shown.
    const BillDetails* bill() const { return shown ? &*shown : nullptr; }
    /// The selected line when it can be voided; else null.
    const SoldLine* voidableLine() const;

signals:
    /// Another bill or another line is shown or selected.
    void changed();

private:
    void showSelection();

    std::optional<BillDetails> shown;
    QLabel* lblB1;
    RowList<SoldLine>* lvSWare;
    QWidget* pbNoStorno;
};

} // namespace morvel
