#pragma once

#include "core/records/vouchers.h"
#include "widgets/dialogs/overlay.h"

#include <functional>

class QLineEdit;

namespace morvel {

enum class VoucherExcess;
class OnScreenKeyboard;
class VoucherCancelForm;
class VoucherCard;
class VoucherSalePage;
struct Register;

/// Which screen opened the voucher dialog. The checkout deals with a voucher's excess itself.
enum class VoucherCaller { OrderScreen = 0, Checkout = 1 };

/// The register's voucher dialog: finds a voucher and redeems or cancels it, or sells a new one. One is made for each
/// use; it deletes itself when it closes.
class VoucherDialog : public Overlay {
    Q_OBJECT

public:
    /// Opens at once above whatever the order screen `host` shows, with a scanned code ready to be looked up.
    VoucherDialog(Register& reg, VoucherCaller caller, QWidget* host, const QString& scannedCode = {});

signals:
    /// The dialog has closed, and the open order has a voucher line more.
    void redeemed();
    /// The dialog has closed after a sale or a refund.
    void cashChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildLookupPage();
    void buildWarning();
    void showPage(QWidget* page, const QString& title, const QSize& cardSize);
    void showLookupPage();
    void showKeyboard(bool on);
    void showWarning(bool on);

    void search();
    void showLookup(const QString& numberOrCode);
    void spendVoucher(const std::function<void()>& booking);
    void redeem(VoucherExcess excess);
    void startSale();
    void startCancellation();
    void cancelFound(const QString& reason, const QString& method);

    Register& reg;
    VoucherCaller intGSCaller; ///< an enum
    Voucher found;             ///< the open voucher shown last

    QWidget* lookupPage;
    QLineEdit* txtGTNr;
    TouchButton* cmdKeyBoard;
    OnScreenKeyboard* keyboard;
    VoucherCard* FrameDetails;
    QWidget* actionKeys;
    TouchButton* cmdGutscheinEIn;
    TouchButton* cmdGSStorno;
    TouchButton* cmdGutscheinAus;
    QWidget* pbWarnung;
    VoucherCancelForm* FrameDescr;
    VoucherSalePage* salePage;
};

} // namespace morvel
