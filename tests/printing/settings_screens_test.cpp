#include "core/audit_log.h"
#include "core/text_keys.h"
#include "document_fixture.h"
#include "printing/display_profiles.h"
#include "printing/documents/receipt.h"
#include "printing/printer_commands.h"
#include "printing/ui/device_screen.h"
#include "printing/ui/layout_screen.h"
#include "printing/ui/page_printer.h"
#include "support/printing/pdf_pages.h"
#include "support/widgets/ui.h"
#include "widgets/look/colours.h"
#include "widgets/look/marks.h"
#include "widgets/office/screen_stack.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QPrinter>

namespace morvel {
namespace {

using testing::ElementsAre;

/// The settings screens on a fresh program folder, whose printers and ports the machine lists.
class SettingsScreens : public testing::Test, public DocumentRig {
protected:
    SettingsScreens()
    {
        clock.set({{2026, 3, 10}, {20, 15, 5}});
        spooler.listed = {"Kasse", "Bon", "Küche", "folder:bar"};
        spooler.listedDefault = "Kasse";
        ports.listed = {"/dev/lp0", "/dev/ttyUSB0"};
    }

    template <typename Screen>
    Screen* open(Screen* screen)
    {
        dialogs.attachTo(&stack);
        showScreen(&stack);
        stack.push(screen);
        return screen;
    }

    DeviceScreen* openDevices() { return open(new DeviceScreen(services, devices, pagePrinter, defaultChoice)); }

    QColor markOn(QWidget* root, const QString& box) { return markOf(findControl(root, box)); }

    PresetDialogs dialogs;
    PagePrinter pagePrinter;
    std::optional<TemporaryDefaultPrinter> defaultChoice;
    ScreenStack stack;
};

TEST_F(SettingsScreens, ANewUserSetsUpPrinterDrawerAndDisplay)
{
    settings.SetINIValues({{setting::BonPrinter, ""}, {setting::CashDrawPort, ""}, {setting::CashDrawComp, ""}});
    QWidget* screen = openDevices();
    EXPECT_EQ(textOf(screen, "cboPrinters"), "Kasse") << "an empty key shows the default printer";
    EXPECT_THAT(entriesOf(screen, "cboPrinters2"), ElementsAre("Kasse", "Bon", "Küche"));
    snapshot(screen, "devices-printers");

    click(screen, "btnNextSettings");
    QWidget* dialog = findControl(screen, "frmPortSettings");
    choose(dialog, "cboxBonprinter", "Thermodrucker 58 mm");
    click(dialog, "cmdPrinterLoad");
    EXPECT_EQ(textOf(dialog, "txtPaper"), "58");
    snapshot(dialog, "devices-printer-role");
    click(dialog, "cmdTest6");
    EXPECT_EQ(spooler.last().device, "Kasse");
    EXPECT_EQ(spooler.last().bytes,
              stream("<start><d1>" + QString(33, u'-') + "<10><d1><d1>" + QString(33, u'-') + "<10><d1>"));
    click(dialog, "OK");
    EXPECT_EQ(dialogs.last().prompt, services.texts.GetLangText(Text::PrinterRoleSaved));
    EXPECT_EQ(settings.GetINIValue(setting::BPPaper), "58");
    EXPECT_EQ(settings.GetINIValue(setting::BPTitleFont), "(16)");
    EXPECT_EQ(settings.GetINIValue(setting::BPLogoVorne), "0") << "a profile holds no logos";
    EXPECT_EQ(settings.GetINIValue(setting::BPLogoModusVorne), "1");
    EXPECT_EQ(settings.GetINIValue(setting::BonPrinterSettings), "Thermodrucker 58 mm");
    click(dialog, "Cancel");

    setChecked(screen, "chbCashDrawPortGesamt", true);
    setChecked(screen, "chbCashDrawPort", true);
    click(screen, "cmdPrintSettingsSave");
    EXPECT_EQ(settings.GetINIValue(setting::BonPrinter), "Kasse");
    EXPECT_EQ(settings.GetINIValue(setting::CashDrawComp), "1");
    EXPECT_EQ(settings.GetINIValue(setting::CashDrawPort), "1");
    EXPECT_EQ(settings.GetINIValue(setting::ThekePrinter), "Theke") << "a row that was not touched keeps its printer";
    click(screen, "cmdCashDrawTest");
    EXPECT_EQ(spooler.last().bytes, QByteArray::fromHex("1b401b3d011b70003c78"));
    click(screen, "cmdBondruckerTest");
    EXPECT_THAT(spooler.last().lines(), testing::Contains("Gesamt EUR: 11,00"));

    click(screen, "cmdTab2");
    setChecked(screen, "chbKAPort", true);
    choose(screen, "cboPrinters3", "/dev/ttyUSB0");
    click(screen, "cmdPrintSettingsSave");
    EXPECT_EQ(settings.GetINIValue(setting::CustomerDisplayPort), "/dev/ttyUSB0");
    click(screen, "cmdKATexte");
    type(screen, "txtKABeforeText", "Moin!");
    snapshot(screen, "devices-greetings");
    click(screen, "cmdKATextSave");
    snapshot(screen, "devices-display");
    click(screen, "cmdKASetting");
    dialog = findControl(screen, "frmCDisplaySetting");
    EXPECT_EQ(textOf(dialog, "txtInitializes1"), "(27)(64)");
    snapshot(dialog, "devices-display-profile");
    type(dialog, "txtClear", "(12)(&H0C)");
    click(dialog, "OK");
    EXPECT_EQ(settings.GetINIValue(setting::lcd::DisplayClear), EncodeCharCodes("(12)(&H0C)"));
    EXPECT_EQ(displayProfiles(services.folder).value("EPSON", "DisplayClear"), EncodeCharCodes("(12)(&H0C)"));

    ports.jobs.clear();
    click(screen, "cmdKATest");
    ASSERT_EQ(ports.jobs.size(), 1);
    EXPECT_EQ(ports.last().device, "/dev/ttyUSB0");
    EXPECT_TRUE(ports.last().bytes.startsWith("\x1b@\r\n\x1b=\x02\x1f\x01\r\n\x0c\x0c\r\n\x0cMoin!"))
        << ports.last().bytes.toHex().data();
}

TEST_F(SettingsScreens, WithoutAPrinterTheScreenSaysHowOneComesAndAFolderCanBeChosen)
{
    spooler.listed = {};
    spooler.listedDefault = "";
    settings.SetINIValue(setting::BonPrinter, "");
    DeviceScreen* screen = openDevices();
    EXPECT_TRUE(isShown(screen, "lblKeineDrucker"));
    EXPECT_THAT(textOf(screen, "lblKeineDrucker").toStdString(), testing::HasSubstr("sudo lpadmin -p bon"));
    snapshot(screen, "devices-no-printer");

    const QString spool = services.folder.path("spool");
    dialogs.answerPath(QDir(spool).filePath("../daneben"));
    click(screen, "cmdOrdnerDrucker");
    EXPECT_THAT(dialogs.takePrompts().last().toStdString(), testing::HasSubstr("direkt in"));
    EXPECT_EQ(textOf(screen, "cboPrinters"), "");

    QDir(spool).mkpath("bon");
    dialogs.answerPath(QDir(spool).filePath("bon"));
    click(screen, "cmdOrdnerDrucker");
    EXPECT_EQ(textOf(screen, "cboPrinters"), "folder:bon");
    EXPECT_THAT(entriesOf(screen, "cboPrinters13"), testing::Contains("folder:bon"));
    click(screen, "cmdPrintSettingsSave");
    EXPECT_EQ(settings.GetINIValue(setting::BonPrinter), "folder:bon");

    spooler.listed = {"folder:bon"};
    screen->open();
    EXPECT_FALSE(isShown(screen, "lblKeineDrucker"));
}

TEST_F(SettingsScreens, AFaultyInputOrDeviceChangesNothingAndSaysWhy)
{
    settings.SetINIValue(setting::BonPrinter, "Alter Drucker");
    QWidget* screen = openDevices();
    EXPECT_EQ(textOf(screen, "cboPrinters"), "Alter Drucker") << "an unlisted printer stays shown";

    click(screen, "btnNextSettings");
    QWidget* dialog = findControl(screen, "frmPortSettings");
    type(dialog, "txtCut", "(29)(300)");
    type(dialog, "txtPaper", "breit");
    click(dialog, "OK");
    EXPECT_EQ(markOn(dialog, "txtCut"), colours::wrongValue);
    EXPECT_EQ(markOn(dialog, "txtPaper"), colours::wrongValue);
    EXPECT_EQ(settings.GetINIValue(setting::BPCutter), setting::BPCutter.initial);

    spooler.refuse("Alter Drucker");
    click(dialog, "cmdTest3");
    EXPECT_EQ(dialogs.last().prompt, services.texts.GetLangText(Text::DevicePrinterUnknown));
    click(dialog, "Cancel");
    click(screen, "cmdBondruckerTest");
    EXPECT_EQ(dialogs.last().prompt, services.texts.GetLangText(Text::DevicePrinterUnknown));

    setChecked(screen, "chbCashDrawPortGesamt", true);
    click(screen, "OptionKL(1)");
    control<QComboBox>(screen, "cboPrinters4")->setEditText(" ");
    click(screen, "cmdPrintSettingsSave");
    EXPECT_EQ(markOn(screen, "cboPrinters4"), colours::missingValue);
    EXPECT_EQ(settings.GetINIValue(setting::CashDrawComp), "1");

    dialogs.answer("verwerfen");
    click(screen, "cmdTab3");
    click(screen, "cmdStandardDef");
    EXPECT_EQ(dialogs.last().prompt, "Kasse konnte nicht als Standarddrucker festgelegt werden.");
    EXPECT_TRUE(control<QCheckBox>(screen, "chbStandardInvoicePrinter")->isChecked());
    EXPECT_FALSE(isEnabled(screen, "cboPrinters2"));
    EXPECT_FALSE(isEnabled(screen, "cmdStandardDef"));
    snapshot(screen, "devices-page-printer");
    EXPECT_EQ(settings.GetINIValue(setting::FormularPrinterStandard), "") << "only saving the tab writes it";

    dialogs.answer("verwerfen");
    click(screen, "cmdTab4");
    setChecked(screen, "CheckKS", true);
    click(screen, "cmdPrintSettingsSave");
    EXPECT_EQ(markOn(screen, "txtKSOut"), colours::missingValue);
    snapshot(screen, "devices-lock");
    EXPECT_EQ(settings.GetINIValue(setting::KS), "0");

    const QString file = services.folder.path("data/config.ini");
    const QByteArray damaged = readFile(file) + QByteArray("x\0\n", 3);
    replaceFile(file, damaged);
    type(screen, "txtKSOut", "ab");
    dialogs.takePrompts();
    click(screen, "cmdPrintSettingsSave");
    EXPECT_TRUE(dialogs.takePrompts().join("").contains("beschädigt"));
    EXPECT_EQ(readFile(file), damaged);
    EXPECT_EQ(textOf(screen, "txtKSOut"), "ab");
}

TEST_F(SettingsScreens, TheLayoutKeepsItsFilesAndTakesAFormulaPreset)
{
    writeDataFile("bon_header.ini", "Zur Krähe\r\n\r\nHauptstraße 1\r\n");
    const QByteArray header = readFile(services.folder.path("data/bon_header.ini"));
    settings.SetINIValue(setting::BonHeaderPosition, "1");
    QWidget* screen = open(new LayoutScreen(services, devices));
    EXPECT_EQ(textOf(screen, "txtFontHeader"), "33");
    snapshot(screen, "layout-receipt");

    click(screen, "cmdSaveBonFooter");
    EXPECT_EQ(readFile(services.folder.path("data/bon_header.ini")), header) << "opening and saving changes nothing";
    EXPECT_EQ(settings.GetINIValue(setting::BonHeaderPosition), "1");
    EXPECT_EQ(services.audit.actions().last(), "Einstellungen - Bon-Layout speichern");

    control<QPlainTextEdit>(screen, "txtBonHeader")->setPlainText("Zur Eule");
    dialogs.answer("verwerfen");
    click(screen, "btnBBeleg");
    EXPECT_EQ(dialogs.takePrompts().last(), "Ihre Eingaben sind noch nicht gespeichert. Wollen Sie sie speichern?");
    EXPECT_EQ(readFile(services.folder.path("data/bon_header.ini")), header);
    EXPECT_EQ(textOf(screen, "txtBBFontFooter"), "8");
    control<QPlainTextEdit>(screen, "txtBBelegFooter")->setPlainText("  Gute Reise\n");
    click(screen, "cmdBBCenter2");
    type(screen, "txtBBFontHeader", "fett");
    click(screen, "cmdSaveBonFooter");
    EXPECT_EQ(markOn(screen, "txtBBFontHeader"), colours::wrongValue);
    type(screen, "txtBBFontHeader", "9");
    click(screen, "cmdSaveBonFooter");
    EXPECT_EQ(readFile(services.folder.path("data/bbeleg_footer.ini")), "Gute Reise\r\n\r\n");
    EXPECT_EQ(settings.GetINIValue(setting::BBelegFooterPosition), "2");
    EXPECT_EQ(settings.GetINIValue(setting::BBelegHeaderFont), "9");

    click(screen, "cmdBonSettings");
    ASSERT_EQ(stack.depth(), 2);
    QWidget* editor = stack.top();
    EXPECT_EQ(textOf(editor, "cmbBon2"), "Artikel");
    snapshot(editor, "layout-formulas");
    choose(editor, "cmbStandardBon", "Mit PLU");
    click(editor, "cmdLoad");
    EXPECT_EQ(textOf(editor, "cmbBon1"), "PLU");
    type(editor, "txtBonSymb2", "x");
    click(editor, "cmdBonFormul");
    EXPECT_EQ(markOn(editor, "txtBonSymb2"), colours::wrongValue);
    EXPECT_EQ(settings.GetINIValue(setting::BonFormulaOne), setting::BonFormulaOne.initial);
    type(editor, "txtBonSymb2", "4");
    click(editor, "cmdBonFormul");
    EXPECT_EQ(settings.GetINIValue(setting::Settingsname), "Mit PLU");
    EXPECT_EQ(settings.GetINIValue(setting::BonFormulaOne),
              "(PLU)(5)()(Menge)(4)(x)(Artikel)(18)()(Preis)(7)()(Summe)(7)()");
    EXPECT_EQ(textOf(screen, "txtBBelegInhalt").section(u'\n', 0, 0), " 0311  1x Artikel              2,20   2,20");

    PrintBon(devices, {storeBill(), {item("Wein", 1, 11)}}, Drawer::StaysShut, Copies::None);
    EXPECT_THAT(spooler.last().lines(), testing::Contains("101 1x Wein 11,00 11,00"));
}

TEST_F(SettingsScreens, ANewProfileNeedsANameOfItsOwnAndIsAddedWhole)
{
    QWidget* screen = openDevices();
    click(screen, "btnNextSettings");
    QWidget* dialog = findControl(screen, "frmPortSettings");
    click(dialog, "cmdNewPrinter");
    EXPECT_FALSE(isEnabled(dialog, "OK")) << "the boxes belong to no profile yet";
    EXPECT_EQ(textOf(dialog, "txtInitializes"), "");
    for (const auto& [name, mark] : {std::pair{" ", colours::missingValue}, {"epson tm88", colours::wrongValue}}) {
        type(dialog, "txtNewPrinterName", name);
        click(dialog, "cmdNewPrinterSave");
        EXPECT_EQ(markOn(dialog, "txtNewPrinterName"), mark) << name;
    }
    type(dialog, "txtNewPrinterName", "Eigener");
    type(dialog, "txtInitializes", "(27)(64)");
    type(dialog, "txtPaper", "80");
    click(dialog, "cmdNewPrinterSave");
    EXPECT_TRUE(readFile(services.folder.path("data/printers.ini"))
                    .endsWith("[Thermodrucker 58 mm]\nCutter=(29)(&H56)(66)(&H0)\nCashDraw=(&H1B)(&H70)(&H0)(60)(120)\n"
                              "Font=(1)\nTitleFont=(16)\nInitializes=(27)(64)\nLinefeed=(&HA)\nPaper=58\n\n[Eigener]\n"
                              "Cutter=\nCashDraw=\nFont=\nTitleFont=\nInitializes=(27)(64)\nLinefeed=\nPaper=80\n"));
    EXPECT_EQ(textOf(dialog, "cboxBonprinter"), "Eigener");
    EXPECT_TRUE(isEnabled(dialog, "OK"));
    click(dialog, "Cancel");

    click(screen, "cmdTab2");
    setChecked(screen, "chbKAPort", true);
    click(screen, "cmdKASetting");
    dialog = findControl(screen, "frmCDisplaySetting");
    click(dialog, "cmdNewPrinter");
    type(dialog, "txtNewKAName", "Zweizeilig");
    type(dialog, "txtInitializes1", "(27)(640)");
    type(dialog, "txtClear", "(12)");
    click(dialog, "cmdNewPrinterSave");
    EXPECT_EQ(markOn(dialog, "txtInitializes1"), colours::wrongValue) << "640 is no byte";
    type(dialog, "txtInitializes1", "(27)(64)");
    click(dialog, "cmdNewPrinterSave");
    EXPECT_EQ(displayProfiles(services.folder).names(), QStringList({"EPSON", "Zweizeilig"}));
    EXPECT_EQ(settings.GetINIValue(setting::lcd::CDisplaySettings), "EPSON") << "only saving makes it the display's";
}

TEST_F(SettingsScreens, WhileSavingIsLockedTheirDialogsAndEditorSaveNothing)
{
    OfficeScreen* layout = open(new LayoutScreen(services, devices));
    layout->lockSaving("Training");
    click(layout, "cmdBonSettings");
    EXPECT_FALSE(isEnabled(stack.top(), "cmdBonFormul"));
    stack.pop();
    stack.pop();

    OfficeScreen* screen = openDevices();
    screen->lockSaving("Training");
    click(screen, "btnNextSettings");
    QWidget* dialog = findControl(screen, "frmPortSettings");
    EXPECT_FALSE(isEnabled(dialog, "OK"));
    EXPECT_FALSE(isEnabled(dialog, "cmdNewPrinter"));
    click(dialog, "cmdTest1");
    EXPECT_EQ(spooler.last().device, "Bon") << "a test writes no file";
}

TEST(PageTestPage, PrintsTheStartOfTheLicence)
{
    const QTemporaryDir home;
    const ProgramFolder folder(home.path());
    folder.setUp();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(home.filePath("test.pdf"));
    PrintA4TestPage(printer, folder);
    const QList<QStringList> pages = pdfPages(home.filePath("test.pdf"));
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].join(' ').startsWith("Kassensystem für die Gastronomie")) << pages[0].join('|').toStdString();
    EXPECT_TRUE(pages[0].join(' ').endsWith("...")) << pages[0].join('|').toStdString();
}

} // namespace
} // namespace morvel
