#pragma once

#include "core/records/terminals.h"
#include "widgets/lists/touch_list.h"
#include "widgets/office/office_screen.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace morvel {

class FormCard;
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
    explicit RegisterRoleScreen(const Services& services, QWidget* parent = nullptr);

protected:
    void load() override;

private:
    QWidget* makeRegisterTab();
    QWidget* makeDevicesTab();
    void showRole(int role);
    int chosenRole() const;
    void save();
    void fillTerminals();
    void editTerminal(const Terminal& terminal);
    void saveTerminal();
    void deleteTerminal();
    void fillDevices();
    void deactivateDevice();

    const Services& services;
    QRadioButton* OptionKasse[3];
    QLineEdit* txtKassenID;
    QLineEdit* txtHKasseID;
    QLineEdit* txtKasseIP;
    QLineEdit* txtKassePort;
    QCheckBox* CheckNetzwerk;
    TouchButton* cmdUpdate;
    FormCard* terminalCard;
    RowList<Terminal>* lvZeichen;
    QLineEdit* txtNewZ;
    QLineEdit* txtNewZC;
    TouchButton* cmdTNew;
    TouchButton* cmdTDelete;
    TouchButton* cmdTSave;
    Id selectedTerminal = 0;
    QLabel* lblIPAdresse;
    RowList<DeviceRow>* lvADevices;
    TouchButton* cmdDeaktivieren;
};

} // namespace morvel
