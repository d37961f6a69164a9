#pragma once

#include "widgets/dialogs/overlay.h"

namespace morvel {

class Settings;

/// A dialog that takes the place of the order view, as the checkout and the move dialog do. Its host is the order
/// screen. In a small frame it covers the menu too.
class OrderDialog : public Overlay {
    Q_OBJECT

public:
    OrderDialog(const QString& name, const Settings& settings, QWidget* host);

protected:
    QRect cardArea() const override;

private:
    const Settings& settings;
};

} // namespace morvel
