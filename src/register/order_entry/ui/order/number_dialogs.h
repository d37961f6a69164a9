#pragma once

#include "core/records/order_lines.h"
#include "widgets/dialogs/overlay.h"
#include "widgets/input/keypad.h"

#include <functional>

class QLabel;
class QLineEdit;

namespace morvel {

struct Services;

/// A dialog in which one number is typed on a keypad.
class NumberDialog : public Overlay {
    Q_OBJECT

protected:
    /// `lastRows` follow the digits 1 to 9; a key with the text "-" puts it in front.
    NumberDialog(const QString& name, const QString& title, const KeypadRows& lastRows, QWidget* host);

    /// Opens it with an empty entry, under the name of what the number is for.
    void start(const QString& subject);
    /// OK or Enter.
    virtual void confirm() = 0;

    QLineEdit* txtCalculator;

private:
    void type(const QString& text);

    QLabel* lblSubject;
};

/// Asks for the price of an article that has none.
class PriceDialog : public NumberDialog {
    Q_OBJECT

public:
    explicit PriceDialog(QWidget* host);

    /// `book` gets the price once the dialog has closed. Should it give false, the dialog returns with its entry.
    void ask(const QString& articleName, std::function<bool(double)> book);

private:
    void confirm() override;

    std::function<bool(double)> bookAt;
};

/// Asks for the seat of an order line and stores it.
class SeatDialog : public NumberDialog {
    Q_OBJECT

public:
    SeatDialog(const Services& services, QWidget* host);

    void ask(const OrderLine& orderLine);

signals:
    /// The order list is to be rebuilt.
    void seatChanged();

private:
    void confirm() override;

    const Services& services;
    OrderLine line;
};

} // namespace morvel
