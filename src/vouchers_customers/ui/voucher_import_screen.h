#pragma once

#include "vouchers_customers/voucher_import.h"
#include "widgets/lists/touch_list.h"
#include "widgets/office/office_screen.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QStackedWidget;

namespace morvel {

struct Services;

/// `of_frmGutscheinImport`: open vouchers from a ";" file, whose fields the user assigns to number and value.
class VoucherImportScreen : public OfficeScreen {
    Q_OBJECT

public:
    VoucherImportScreen(const Services& services, const QString& path, QWidget* parent = nullptr);

signals:
    /// Vouchers were stored; the screen is closing.
    void imported();

protected:
    void load() override;

private:
    /// A voucher of the file and why it would be refused.
    struct Row {
        ImportedVoucher voucher;
        QString refusal;
    };

    void showPreview(bool shown);
    void assignFields();
    void importTicked();

    const Services& services;
    const QString path;
    std::vector<QStringList> lines;

    QComboBox* comboFeld0;
    QComboBox* comboFeld1;
    QCheckBox* chbKopf;
    QCheckBox* CheckAlle;
    QLabel* lblResult;
    QStackedWidget* lists;
    RowList<QStringList>* ListView1 = nullptr;
    RowList<Row>* lvTemp;
    QWidget* cmdOrdnung;
    QWidget* cmdAbbrechen;
    TouchButton* cmdImport;
};

} // namespace morvel
