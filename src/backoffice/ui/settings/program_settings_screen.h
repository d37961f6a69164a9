#pragma once

#include "backoffice/settings/period_master_data.h"
#include "widgets/office/list_editor.h"
#include "widgets/office/office_screen.h"
#include "widgets/office/settings_binding.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace morvel {

class CompanyCard;
class FormCard;
class Signer;
struct Services;
struct Till;

/// `of_frmSettProgramm`: how the register looks, the company data, the register's own master data for the fiscal
/// journal, its entry terminals, and its TSE.
class ProgramSettingsScreen : public OfficeScreen {
    Q_OBJECT

public:
    static constexpr bool writesLiveFiles = true; ///< the register's settings or data files

    /// The numbers of the tabs as the register has always counted them; there is no 3.
    enum Tab { Appearance = 0, Company = 1, RegisterData = 2, Network = 3, Tse = 4 };

    explicit ProgramSettingsScreen(const Till& till, QWidget* parent = nullptr);

    bool mayLeave() override;

protected:
    void load() override;

private:
    QWidget* makeAppearanceTab();
    QWidget* makeCompanyTab();
    QWidget* makeRegisterTab();
    QWidget* makeNetworkTab();
    QWidget* makeTseTab();
    void tabShown(int tab);
    void save();
    bool saveAppearance();
    bool saveRegisterData();
    void showColour(const QColor& colour);
    void chooseColour();
    void tableFunctionChosen(int option);
    void showTerminal(const TerminalMasterData& terminal);
    bool saveTerminal(TerminalMasterData terminal);
    bool deleteTerminal(const TerminalMasterData& terminal);
    void showTse();
    void checkTse();

    const Services& services;
    Signer& signer;
    std::unique_ptr<SettingsBinding> appearance;
    std::unique_ptr<SettingsBinding> network;
    TouchButton* cmdStyleSave;
    TouchButton* cmdColor2;
    QColor backgroundColour;
    QRadioButton* OptionTische[2];
    QRadioButton* OptionFarb[2];
    int tableFunction = -1; ///< the option last chosen; -1 while loading
    CompanyCard* company;
    FormCard* registerCard;
    QLineEdit* txtKassenID;
    QLineEdit* txtK_SN;
    QCheckBox* CheckNetzwerk;
    ListEditor<TerminalMasterData>* terminals;
    QLabel* lblTseState;
    TouchButton* cmdTSECheck;
};

} // namespace morvel
