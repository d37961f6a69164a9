#pragma once

#include "core/records/terminals.h"
#include "widgets/office/list_editor.h"
#include "widgets/office/office_screen.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace morvel {

class SettingsPage;
struct Services;

/// A handheld order terminal as its list shows it.
struct DeviceRow {
    int position = 0;
    Terminal device;
    QString user; ///< its operator's code and login
};

/// `of_frmKommunikation`: the register's role among the registers of one database, its number and link, the
/// numbered terminals, and the order terminals that report themselves.
class RegisterRoleScreen : public OfficeScreen {
    Q_OBJECT

public:
    static constexpr bool writesLiveFiles = true; ///< the register's settings or data files

    explicit RegisterRoleScreen(const Services& services, QWidget* parent = nullptr);

    bool mayLeave() override;

private:
    SettingsPage* makeRegisterTab();
    SettingsPage* makeDevicesTab();
    void fillRegisterTab();
    void showRole(int role);
    int chosenRole() const;
    bool saveRole();
    /// The end of each tab's save.
    void confirmSaved();
    bool saveTerminal(const Terminal& terminal);
    bool deleteTerminal(const Terminal& terminal);
    void fillDevices();
    void deactivateDevice();

    const Services& services;
    SettingsPage* devicesPage;
    QRadioButton* OptionKasse[3];
    QLineEdit* txtKassenID;
    QLineEdit* txtHKasseID;
    QLineEdit* txtKasseIP;
    QLineEdit* txtKassePort;
    QCheckBox* CheckNetzwerk;
    TouchButton* cmdUpdate;
    ListEditor<Terminal>* terminals;
    QWidget* terminalsShown; ///< the card around them, for a main register only
    QLineEdit* txtNewZ;
    QLineEdit* txtNewZC;
    QLabel* lblIPAdresse;
    RowList<DeviceRow>* lvADevices;
    TouchButton* cmdDeaktivieren;
};

} // namespace morvel
