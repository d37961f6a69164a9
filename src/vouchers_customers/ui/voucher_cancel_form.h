#pragma once

#include <QWidget>

class QComboBox;

namespace morvel {

class Database;
class HintBox;

/// The frame "FrameDescr": asks why a voucher is cancelled and how it is refunded.
class VoucherCancelForm : public QWidget {
    Q_OBJECT

public:
    /// The office types with its own keyboard.
    enum class Keyboard { Own, None };

    explicit VoucherCancelForm(Keyboard keyboard = Keyboard::Own, QWidget* parent = nullptr);

    /// Offers the active payment methods, with none chosen, and starts at the reason.
    void start(Database& db);

signals:
    /// Both have been given.
    void confirmed(const QString& reason, const QString& method);
    void cancelled();

private:
    void confirm();

    QComboBox* ComboZahlung;
    HintBox* txtDescr;
};

} // namespace morvel
