#pragma once

#include "printing/printer_profiles.h"
#include "widgets/dialogs/overlay.h"

#include <array>

class QComboBox;
class QLineEdit;

namespace morvel {

class Devices;
class ProfileRow;
class TouchButton;
struct Services;

/// `frmPortSettings`: the commands and logos of one printer role, taken from a printer profile or typed, with eight
/// tests on the printer that the device settings show for the role.
class PrinterRoleDialog : public Overlay {
    Q_OBJECT

public:
    /// Without `mayWrite` it shows and tests everything and saves nothing.
    PrinterRoleDialog(const Services& services, Devices& devices, PrinterRole role, const QString& printer,
                      bool mayWrite, QWidget* host);

private:
    QLayout* makeCommands();
    QWidget* makeLogo(const QString& name, const QString& caption, QComboBox* number, QComboBox* mode,
                      PrinterTest test);
    TouchButton* makeTestKey(PrinterTest test);
    void showValues(const PrinterRoleValues& values);
    PrinterRoleValues typed() const;
    bool checkCommands();
    void loadProfile();
    void startNewProfile();
    void saveNewProfile();
    void saveRole();
    void test(PrinterTest which);
    void showProfileList(bool shown);

    const Services& services;
    Devices& devices;
    const PrinterRole role;
    const bool mayWrite;
    const QString printer;
    ProfileRow* profiles;
    std::array<QLineEdit*, roleCommandCount> boxes{};
    QComboBox* ComboLogo;
    QComboBox* ComboLogoDruck;
    QComboBox* ComboLogo2;
    QComboBox* ComboLogoDruck2;
    TouchButton* OK;
    TouchButton* cmdNewPrinter;
    TouchButton* cmdNewPrinterSave;
};

} // namespace morvel
