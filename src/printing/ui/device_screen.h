#pragma once

#include "printing/device_settings.h"
#include "widgets/office/office_screen.h"

#include <array>
#include <memory>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QRadioButton;

namespace morvel {

class Card;
class Devices;
class PagePrinter;
class ProgramFolder;
class SettingsBinding;
class SettingsPage;
class TemporaryDefaultPrinter;
struct Services;

/// Prints the page printer's test: the start of data/Lizenz.txt. Throws when the printer fails.
void PrintA4TestPage(QPrinter& printer, const ProgramFolder& folder);

/// `of_frmHardware`: which printer serves each receipt role and which has the cash drawer, the customer display's
/// port and greetings, the page printer and the waiter lock, each with its test. It opens the printer-role dialog
/// and the display profiles.
class DeviceScreen : public OfficeScreen {
    Q_OBJECT

public:
    static constexpr bool writesLiveFiles = true; ///< the register's settings or data files

    /// The default-printer choice belongs to the program: made at the first use, it holds until the program ends.
    DeviceScreen(const Services& services, Devices& devices, PagePrinter& pagePrinter,
                 std::optional<TemporaryDefaultPrinter>& defaultChoice, QWidget* parent = nullptr);
    ~DeviceScreen() override;

protected:
    void load() override;

private:
    struct Row {
        PrinterRow printerRow;
        QCheckBox* inUse; ///< none for the standard row
        QComboBox* printer;
        TouchButton* test;
        TouchButton* more;
        QCheckBox* drawer;
        TouchButton* drawerTest;
    };

    SettingsPage* makePrinterTab();
    SettingsPage* makeDisplayTab();
    SettingsPage* makePageTab();
    SettingsPage* makeLockTab();
    /// A tab whose input is that of `parts`, shown by `fill` and saved as `changes`; `missing` is marked when an entry
    /// that the changes need is blank.
    SettingsPage* makeTab(QWidget* content, std::initializer_list<QWidget*> parts, std::function<void()> fill,
                          std::function<Settings::Changes()> changes, QWidget* missing);
    void followSwitches();
    void loadPrinterTab();
    void loadDisplayTab();
    void loadPageTab();
    void loadLockTab();
    PrinterTabValues shownPrinterTab() const;
    void chooseFolderPrinter();
    void testReceipt(const Row& row);
    void testRowDrawer(const Row& row);
    void testDrawer();
    void openRoleDialog(const Row& row);
    void showGreetings();
    void saveGreetings();
    void setAsDefault();
    void testPagePrinter();

    const Services& services;
    Devices& devices;
    PagePrinter& pagePrinter;
    std::optional<TemporaryDefaultPrinter>& defaultChoice;
    QStringList printers; ///< as the last load found them
    QString fallback;     ///< the system's default printer at the last load
    std::array<Row, printerRowCount> rows{};
    QLabel* lblKeineDrucker;
    QCheckBox* chbCashDrawPortGesamt;
    QRadioButton* optPrinterDrawer;
    QRadioButton* optOwnPort;
    QComboBox* cboPrinters4;
    TouchButton* cmdCashDrawTestOther;
    QWidget* frameDrawer;
    QCheckBox* chbKAPort;
    QComboBox* cboPrinters3;
    std::array<TouchButton*, 3> displayKeys{};
    Card* pbKAText;
    std::unique_ptr<SettingsBinding> greetings;
    QLineEdit* txtKABeforeText;
    QCheckBox* chbStandardInvoicePrinter;
    QComboBox* cboPrinters2;
    TouchButton* cmdStandardDef;
    TouchButton* cmdFormularDruckerTest;
    bool defaultMade = false; ///< the A4 choice is then fixed until the screen closes
    QCheckBox* CheckKS;
    QWidget* pbKS;
    QRadioButton* optLogOffText;
    QRadioButton* optLogOffPassword;
    QLineEdit* txtKSOut;
    TouchButton* cmdPrintSettingsSave;
};

} // namespace morvel
