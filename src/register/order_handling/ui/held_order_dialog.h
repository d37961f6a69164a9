#pragma once

#include "core/db/value.h"
#include "core/records/open_tables.h"

#include "widgets/dialogs/overlay.h"
#include <optional>

namespace morvel {

class OrderTable;
struct Services;

/// Shows the order of a table that somebody else holds. An operator who serves all tables can take it over.
class HeldOrderDialog : public Overlay {
    Q_OBJECT

public:
    HeldOrderDialog(const Services& services, QWidget* host);

    /// Reads the table's order and opens the dialog.
    void Load(Id table);

signals:
    /// The table is the operator's now, and the dialog has closed.
    void takenOver();

private:
    void populateWare();
    void takeOver();

    const Services& services;
    Id viewedTable = 0;
    std::optional<OpenTable> viewedOrder; ///< the table's order as the list shows it
    OrderTable* LvWare;
    TouchButton* cmdAllSelect;
};

} // namespace morvel
