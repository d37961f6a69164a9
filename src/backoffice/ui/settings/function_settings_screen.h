#pragma once

#include "core/settings.h"
#include "widgets/office/office_screen.h"

#include <vector>

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace morvel {

class FormCard;
class SettingsPage;
class VatCombo;
struct Services;

/// `of_frmSettFunktion`: the switches that decide how the register starts, what it shows and prints, which printer
/// prints what, what the Z report holds, and how vouchers are taxed; and the correction of the start balance.
class FunctionSettingsScreen : public OfficeScreen {
    Q_OBJECT

public:
    static constexpr bool writesLiveFiles = true; ///< the register's settings or data files

    explicit FunctionSettingsScreen(const Services& services, QWidget* parent = nullptr);

protected:
    void load() override;

private:
    SettingsPage* makeProgramTab();
    SettingsPage* makeFunctionsTab();
    SettingsPage* makePrinterTab();
    SettingsPage* makeClosingTab();
    SettingsPage* makeVoucherTab();
    SettingsPage* makePage();
    void showBalances(bool formatted);
    /// Saves the page's settings with `more`, then writes the audit row and confirms.
    bool save(SettingsPage* page, const Settings::Changes& more = {});
    void saveCorrection();
    void closeCorrection();

    const Services& services;
    QCheckBox* chbEinzenbetrieb;
    QCheckBox* chblogin;
    QCheckBox* CheckSitzClose;
    std::vector<QCheckBox*> combineBoxes;
    QCheckBox* CheckGutschein;
    QCheckBox* CheckGS;
    QWidget* pbGSMode;
    QRadioButton* OptionGSMode0;
    QRadioButton* OptionGSMode1;
    VatCombo* ComboTax;
    QRadioButton* OptionTG0;
    QRadioButton* OptionTG1;
    QLineEdit* txtStartDate;
    QLineEdit* txtStartGeld;
    FormCard* pbProtokoll;
    QLineEdit* txtAktKB;
    QLineEdit* txtNeuKB;
    FormCard* pbGSInfo;
};

} // namespace morvel
