#pragma once

#include "widgets/controls.h"

#include <functional>

namespace morvel {

class Settings;
struct Voucher;
struct VoucherLookup;

/// The frame "FrameDetails": an open voucher's data, or why the number can't be used.
class VoucherCard : public Card {
    Q_OBJECT

public:
    explicit VoucherCard(QWidget* parent = nullptr);

    void showLookup(const VoucherLookup& lookup, const Settings& settings);

    /// A voucher of the office's lists, whatever its status.
    void showDetails(const Voucher& voucher, const Settings& settings);

private:
    void showOpen(const Voucher& voucher, const Settings& settings);
    void showAll(const std::function<void()>& fill);
    void showRefusal(const QString& status, const QString& error);
    void showResult(const VoucherLookup& lookup, const Settings& settings);

    QLabel* lblPreis;
    QLabel* lblStatus;
    QLabel* lblGSNr;
    QLabel* lblCode;
    QLabel* lblValidate2;
    QLabel* lblEdatum;
    QLabel* lblError;
};

} // namespace morvel
