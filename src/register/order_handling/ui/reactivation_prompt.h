#pragma once

#include "core/db/value.h"
#include "widgets/dialogs/overlay.h"

namespace morvel {

class TablePicker;
struct BookedVoid;
struct Till;

/// `pbBonreaktivieren`: asks for a free table and reopens a finished bill on it.
class ReactivationPrompt : public Overlay {
    Q_OBJECT

public:
    ReactivationPrompt(const Till& till, QWidget* screen);

    /// Opens for that bill. Throws.
    void start(Id bill);

signals:
    void reactivated(const morvel::BookedVoid& booked);

private:
    void reactivate();

    const Till& till;
    Id billId = 0;
    TablePicker* picker;
};

} // namespace morvel
