#pragma once

#include "widgets/office/office_screen.h"
#include "widgets/office/settings_binding.h"

#include <array>
#include <memory>
#include <vector>

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace morvel {

class FormCard;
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
    QWidget* makeProgramTab();
    QWidget* makeFunctionsTab();
    QWidget* makePrinterTab();
    QWidget* makeClosingTab();
    QWidget* makeVoucherTab();
    void bindTabs();
    void showBalances(bool formatted);
    void save();
    void saveCorrection();
    void closeCorrection();

    const Services& services;
    std::array<std::vector<BoundSetting>, 5> tables;        ///< of the tabs, while the controls are made from them
    std::vector<std::unique_ptr<SettingsBinding>> bindings; ///< one per tab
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
