#pragma once

#include "backoffice/settings/period_master_data.h"
#include "widgets/office/list_editor.h"
#include "widgets/office/office_screen.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace morvel {

class CompanyCard;
class FormCard;
class SettingsPage;
class Signer;
struct Services;
struct Till;

/// `of_frmSettProgramm`: how the register looks, the company data, the register's own master data for the fiscal
/// journal, its entry terminals, and its TSE.
class ProgramSettingsScreen : public OfficeScreen {
    Q_OBJECT

public:
    static constexpr bool writesLiveFiles = true; ///< the register's settings or data files

    explicit ProgramSettingsScreen(const Till& till, QWidget* parent = nullptr);

    bool mayLeave() override;

protected:
    void load() override;

private:
    SettingsPage* makeAppearanceTab();
    SettingsPage* makeCompanyTab();
    SettingsPage* makeRegisterTab();
    SettingsPage* makeNetworkTab();
    SettingsPage* makeTseTab();
    /// A page whose save checks the right, runs `save` and, when that succeeds, writes `audit` and confirms.
    SettingsPage* makePage(const QString& audit, std::function<bool()> save);
    void fillAppearance();
    bool saveAppearance();
    void fillRegisterData();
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
    SettingsPage* appearance;
    SettingsPage* network;
    SettingsPage* tse;
    TouchButton* cmdColor2;
    QColor backgroundColour;
    QColor filledColour;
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
