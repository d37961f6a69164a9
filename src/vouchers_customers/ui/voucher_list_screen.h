#pragma once

#include "core/records/vouchers.h"
#include "widgets/lists/touch_list.h"
#include "widgets/office/office_screen.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QStackedWidget;

namespace morvel {

struct Till;
class DayPrompt;
class Overlay;
class PagePrinter;
class VoucherCancelForm;
class VoucherCard;

/// `of_frmGutscheinverwaltung` and `of_frmGutscheinReport`: the vouchers found by number, by operator or by customer,
/// with the details of one. The management also cancels an open voucher and imports vouchers from a file; the journal
/// shows each voucher's description instead.
class VoucherListScreen : public OfficeScreen {
    Q_OBJECT

public:
    enum class Variant { Management, Journal };

    VoucherListScreen(const Till& till, PagePrinter& pagePrinter, Variant variant, QWidget* parent = nullptr);

    /// The customer search, with the fields as they are: what an import ends with.
    void searchByCustomer();

protected:
    void load() override;

private:
    enum Mode { ByVoucher, ByOperator, ByCustomer };

    QWidget* makeVoucherForm();
    QWidget* makeOperatorForm();
    QWidget* makeCustomerForm();
    QLineEdit* makeDateBox(const QString& name);
    QWidget* makeSearchKey(const QString& name, Mode mode);
    void buildDetails();
    void buildCancellation();
    void buildImport();
    void buildDescription();

    void chooseMode(int mode);
    void resetSearch();
    /// Lists in GSID order, or after a cancellation in the order last chosen.
    void search(Mode mode, bool keepSort = false);
    std::optional<VoucherSearch> enteredSearch(Mode mode);
    void select(const Voucher& voucher);
    void cancelSelected(const QString& reason, const QString& method);
    void exportList();
    void printList();
    void chooseFile();
    void openImport();

    bool eventFilter(QObject* watched, QEvent* event) override;

    const Till& till;
    PagePrinter& pagePrinter;
    const Variant variant;
    Mode searchedMode = ByVoucher;
    int sortColumn = -1;
    Qt::SortOrder sortOrder = Qt::AscendingOrder; ///< of the last sort; the next tap turns it
    std::optional<Voucher> chosen;

    QStackedWidget* modeForms;
    QComboBox* ComboGSStatus;
    QLineEdit* txtGutscheinNr;
    QComboBox* ComboBediener2;
    QComboBox* ComboBediener;
    QLineEdit* txtKundenNr;
    std::array<QLineEdit*, 8> dateBoxes{};
    RowList<Voucher>* LvGS;
    QWidget* FrameDetails;
    VoucherCard* card;
    QLabel* txtKunden;
    QWidget* cmdStorno = nullptr;
    QWidget* cmdDescrOpen = nullptr;
    Overlay* cancelPanel = nullptr;
    VoucherCancelForm* FrameDescr = nullptr;
    Overlay* pbDescr = nullptr;
    QLabel* lblDescr = nullptr;
    Overlay* pbImport = nullptr;
    QLineEdit* txtCVS = nullptr;
    DayPrompt* pbCalendUser;
};

} // namespace morvel
