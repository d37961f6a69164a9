#pragma once

#include "widgets/dialogs/overlay.h"

class QPlainTextEdit;

namespace morvel {

/// "pbAdresse": the delivery address that every bill of this checkout carries.
class AddressPanel : public Overlay {
    Q_OBJECT

public:
    explicit AddressPanel(QWidget* host);

    /// Opens it for typing.
    void edit();
    QString address() const;
    void setAddress(const QString& text);

protected:
    /// In the upper half, which leaves the lower one to the keyboard.
    QRect cardArea() const override;

private:
    QPlainTextEdit* txtAdress;
};

} // namespace morvel
