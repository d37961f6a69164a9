#pragma once

#include "core/records/payment_methods.h"
#include "widgets/office/list_editor_screen.h"

class QComboBox;
class QPlainTextEdit;

namespace morvel {

/// `of_frmSettZahlungen`: the ways in which a bill can be paid. Either the list or the panel is in use.
class PaymentMethodsScreen : public ListEditorScreen<PaymentMethod> {
public:
    explicit PaymentMethodsScreen(const Services& services, QWidget* parent = nullptr);

protected:
    void load() override;
    std::vector<PaymentMethod> readRecords() override;
    void showRecord(const PaymentMethod& method) override;
    bool saveRecord(PaymentMethod method) override;
    void openRow(int row) override;
    void newPressed() override;

private:
    void showPanel(bool on);
    void closePanel();
    void toggleStatus();

    const Services& services;
    QLineEdit* txtHiddenZahlName;
    QComboBox* ComboZTyp;
    QPlainTextEdit* txtZahlComment;
    QCheckBox* CheckBar;
    QCheckBox* CheckDrawer;
    QCheckBox* CheckMessage;
    TouchButton* cmdZahlAktiv;
};

} // namespace morvel
