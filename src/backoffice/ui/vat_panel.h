#pragma once

#include "widgets/dialogs/overlay.h"

#include <functional>

class QCheckBox;

namespace morvel {

struct Services;

/// `pbUpdate`: changes the VAT rates to 16 % and 5 % and back, and the eat-in rate of all food. Each change asks
/// first and is done whole or not at all.
class VatPanel : public Overlay {
    Q_OBJECT

public:
    VatPanel(const Services& services, QWidget* host);

signals:
    /// A change has been made: what the page shows may have changed.
    void changed();

private:
    /// Asks, then makes the change and reports it. `storesChoice`: the box's choice is stored also when the user
    /// cancels.
    void change(const std::function<void()>& operation, bool storesChoice);
    void keepClosedIfTicked();

    const Services& services;
    QCheckBox* CheckUpdate1;
};

} // namespace morvel
