#include "printing/ui/device_screen.h"

#include "core/files.h"
#include "core/program_folder.h"
#include "core/records/staff.h"
#include "core/services.h"
#include "core/setting_keys.h"
#include "core/text_keys.h"
#include "printing/devices.h"
#include "printing/documents/sample_receipt.h"
#include "printing/ui/display_dialog.h"
#include "printing/ui/page_canvas.h"
#include "printing/ui/page_printer.h"
#include "printing/ui/printer_role_dialog.h"
#include "widgets/controls.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/look/marks.h"
#include "widgets/office/form_card.h"
#include "widgets/office/settings_binding.h"
#include "widgets/office/settings_page.h"
#include "widgets/translate_form.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>

namespace morvel {
namespace {

constexpr int listWidth = 180;
constexpr int widestList = 480;
constexpr int testPageChars = 500;
constexpr double twipsPerCentimetre = 1440 / 2.54;
const QLatin1String folderPrinter("folder:");
constexpr const char* spoolFolder = "spool";
constexpr const char* noPrinterHint =
    "Das System kennt noch keinen Drucker. Ein Bondrucker kommt als CUPS-Warteschlange in die Liste, etwa mit „sudo "
    "lpadmin -p bon -E -v socket://192.168.1.50:9100“ (siehe README); die Liste wird beim nächsten Öffnen dieses "
    "Fensters neu gelesen. Ein Ordner-Drucker schreibt jeden Druck als Datei in einen Ordner.";

struct RowSpec {
    PrinterRow row;
    const char* label;
    const char* switchName; ///< none for the standard row
    const char* suffix;     ///< of the controls' names
};

constexpr std::array<RowSpec, printerRowCount> rowSpecs{{
    {PrinterRow::Standard, "Standard - Bondrucker:", nullptr, ""},
    {PrinterRow::Counter, "Theke - Bondrucker:", "chbTDrucker", "2"},
    {PrinterRow::Kitchen, "Küchen - Bondrucker:", "chbKDrucker", "3"},
    {PrinterRow::Kitchen2, "Küchen - Bondrucker 2:", "chbKDrucker2", "4"},
    {PrinterRow::Kitchen3, "Küchen - Bondrucker 3:", "chbKDrucker3", "5"},
}};

/// The list's names of the printers' lists: row 1 has none behind "cboPrinters", the others 12 to 15.
QString printerListName(const RowSpec& spec)
{
    const int row = static_cast<int>(spec.row);
    return row == 0 ? "cboPrinters" : QString("cboPrinters1%1").arg(row + 1);
}

/// Fills the list and shows the entry; a stored one that is no longer listed stays as an entry of its own.
void fillList(QComboBox* list, QStringList entries, const QString& shown)
{
    if (!shown.isEmpty() && !entries.contains(shown))
        entries.append(shown);
    list->clear();
    list->addItems(entries);
    list->setCurrentIndex(entries.indexOf(shown));
    if (list->isEditable())
        list->setEditText(shown);
}

QComboBox* makeList(const QString& name, bool editable)
{
    auto* list = named<QComboBox>(name);
    list->setEditable(editable);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setMinimumWidth(listWidth);
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return list;
}

/// The column of a tab's cards.
QVBoxLayout* pageColumn(QWidget* page)
{
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    return column;
}

/// As high as its content, however high the screen.
QWidget* compact(QWidget* card)
{
    card->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    return card;
}

QCheckBox* makeSwitch(const QString& name, const QString& caption = {})
{
    return named<QCheckBox>(name, caption);
}

} // namespace

void PrintA4TestPage(QPrinter& printer, const ProgramFolder& folder)
{
    const QString text = ReadWholeFile(folder.path("data/Lizenz.txt")).trimmed();
    PageCanvas page(printer, "Testseite");
    page.setFont(11);
    page.printWrapped(12 * twipsPerCentimetre, 8 * twipsPerCentimetre, text.left(testPageChars) + " ...");
    page.endDocument();
}

DeviceScreen::DeviceScreen(const Services& services, Devices& devices, PagePrinter& pagePrinter,
                           std::optional<TemporaryDefaultPrinter>& defaultChoice, QWidget* parent)
    : OfficeScreen("of_frmHardware", {}, parent), services(services), devices(devices), pagePrinter(pagePrinter),
      defaultChoice(defaultChoice)
{
    addTab({"cmdTab1", "Drucker", "print"}, makePrinterTab());
    addTab({"cmdTab2", "Kundendisplay", "info"}, makeDisplayTab());
    addTab({"cmdTab3", "A4-Drucker", "document"}, makePageTab());
    addTab({"cmdTab4", "Kellnerschloss", "lock"}, makeLockTab());
    cmdPrintSettingsSave = addPageSaveKey("cmdPrintSettingsSave");
    cmdPrintSettingsSave->setText(" speichern");
    followSwitches();
    setStatus(services.texts.GetLangText(Text::DevicesStatus), " ");
    TranslateForm(this, services.texts);
}

SettingsPage* DeviceScreen::makeTab(QWidget* content, std::initializer_list<QWidget*> parts, std::function<void()> fill,
                                    std::function<Settings::Changes()> changes, QWidget* missing)
{
    auto* page = new SettingsPage(services.settings);
    page->setContent(content);
    for (QWidget* part : parts)
        page->watch(part);
    page->onFill([this, fill = std::move(fill)] {
        fill();
        followSwitches();
    });
    page->onSave([this, changes = std::move(changes), missing] {
        requireRight(services, Right::Settings);
        try {
            services.settings.SetINIValues(changes());
        } catch (const MissingEntry&) {
            markMissing(missing);
            throw;
        }
        inform(this, services.texts.GetLangText(Text::DevicesSaved), services.texts.GetLangText(Text::DevicesStatus));
        return true;
    });
    return page;
}

SettingsPage* DeviceScreen::makePrinterTab()
{
    auto* page = new QWidget;
    QVBoxLayout* column = pageColumn(page);

    auto* printers = new FormCard("framePrinters", "Bondrucker");
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->addWidget(makeLabel("lblKassenlade", " Kassenlade "), 0, 5, 1, 2);
    for (int place = 0; place < printerRowCount; ++place) {
        const RowSpec& spec = rowSpecs[place];
        Row& row = rows[place];
        row.printerRow = spec.row;
        row.inUse = spec.switchName ? makeSwitch(spec.switchName) : nullptr;
        row.printer = makeList(printerListName(spec), false);
        row.printer->setMaximumWidth(widestList);
        row.test = new TouchButton(QString("cmdBondruckerTest") + spec.suffix, "testen", "print");
        row.more = new TouchButton(QString("btnNextSettings") + spec.suffix, "weitere Einstellungen", "edit");
        row.drawer = makeSwitch(QString("chbCashDrawPort") + spec.suffix);
        row.drawerTest = new TouchButton(QString("cmdCashDrawTest") + spec.suffix, "testen", "cash");
        const int line = place + 1;
        grid->addWidget(makeLabel(QString("lblPrinter") + spec.suffix, spec.label), line, 0);
        if (row.inUse)
            grid->addWidget(row.inUse, line, 1);
        grid->addWidget(row.printer, line, 2);
        grid->addWidget(row.test, line, 3);
        grid->addWidget(row.more, line, 4);
        grid->addWidget(row.drawer, line, 5, Qt::AlignRight);
        grid->addWidget(row.drawerTest, line, 6);

        onTap(row.test, this, [this, &row] { testReceipt(row); });
        onTap(row.drawerTest, this, [this, &row] { testRowDrawer(row); });
        onTap(row.more, this, [this, &row] { openRoleDialog(row); });
        if (row.inUse)
            connect(row.inUse, &QCheckBox::toggled, this, [this, &row](bool on) {
                if (!on)
                    row.drawer->setChecked(false);
                followSwitches();
            });
        connect(row.drawer, &QCheckBox::toggled, this, [this] { followSwitches(); });
        connect(row.printer, &QComboBox::currentTextChanged, this, [this] { followSwitches(); });
    }
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(7, 2);
    printers->addRow(grid);
    lblKeineDrucker = printers->addNote("lblKeineDrucker", noPrinterHint);
    auto* cmdOrdnerDrucker = new TouchButton("cmdOrdnerDrucker", "Ordner als Drucker …", "folder");
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(cmdOrdnerDrucker);
    folderRow->addStretch();
    printers->addRow(folderRow);
    onTap(cmdOrdnerDrucker, this, [this] { chooseFolderPrinter(); });
    column->addWidget(compact(printers));

    auto* drawer = new FormCard("frameCashDraw", " Kassenlade ");
    chbCashDrawPortGesamt = drawer->addCheckBox("chbCashDrawPortGesamt", "Geld-Kassenlade");
    frameDrawer = new QWidget;
    auto* options = new QHBoxLayout(frameDrawer);
    options->setContentsMargins(0, 0, 0, 0);
    optPrinterDrawer = named<QRadioButton>("OptionKL(0)", "Steuerung über Bondrucker");
    optOwnPort = named<QRadioButton>("OptionKL(1)", "anderen Anschluß");
    cboPrinters4 = makeList("cboPrinters4", true);
    cboPrinters4->setMaximumWidth(widestList);
    cmdCashDrawTestOther = new TouchButton("cmdCashDrawTestOther", "testen...", "cash");
    options->addWidget(optPrinterDrawer);
    options->addWidget(optOwnPort);
    options->addWidget(cboPrinters4, 2);
    options->addWidget(cmdCashDrawTestOther);
    options->addStretch();
    drawer->addRow(frameDrawer);
    optPrinterDrawer->setChecked(true);
    column->addWidget(compact(drawer));
    column->addStretch();

    connect(chbCashDrawPortGesamt, &QCheckBox::toggled, this, [this](bool on) {
        if (!on)
            for (Row& row : rows)
                row.drawer->setChecked(false);
        followSwitches();
    });
    connect(optOwnPort, &QRadioButton::toggled, this, [this] { followSwitches(); });
    onTap(cmdCashDrawTestOther, this, [this] { testDrawer(); });
    return makeTab(
        scrolling(page), {printers, drawer}, [this] { loadPrinterTab(); },
        [this] { return printerTabChanges(shownPrinterTab()); }, cboPrinters4);
}

SettingsPage* DeviceScreen::makeDisplayTab()
{
    auto* page = new QWidget;
    QVBoxLayout* column = pageColumn(page);
    auto* card = new FormCard("frameKA", "Kundendisplay");
    chbKAPort = card->addCheckBox("chbKAPort", " Kundenanzeige ");
    cboPrinters3 = card->addField("Anschluss:", makeList("cboPrinters3", true));
    displayKeys = {new TouchButton("cmdKATest", "testen", "info"),
                   new TouchButton("cmdKATexte", "Begrüßungstext einstellen", "edit"),
                   new TouchButton("cmdKASetting", "Einstellungen", "list")};
    auto* keys = new QHBoxLayout;
    for (TouchButton* key : displayKeys)
        keys->addWidget(key);
    keys->addStretch();
    card->addRow(keys);
    column->addWidget(compact(card));

    auto* panel = new FormCard("pbKAText", "Begrüßungstext");
    pbKAText = panel;
    greetings = std::make_unique<SettingsBinding>();
    txtKABeforeText = greetings->add<QLineEdit>(panel, "txtKABeforeText",
                                                {setting::CDisplayTextBefore, "Begrüßung beim Start der Kasse:"});
    greetings->add(panel, "txtKAAfterText", {setting::CDisplayTextAfter, "Begrüßung nach Bondruck:"});
    auto* save = new TouchButton("cmdKATextSave", "speichern", "save", KeyRole::Primary);
    auto* quit = new TouchButton("cmdKATextExit", "beenden", "close");
    auto* greetingKeys = new QHBoxLayout;
    greetingKeys->addStretch();
    greetingKeys->addWidget(save);
    greetingKeys->addWidget(quit);
    panel->addRow(greetingKeys);
    panel->hide();
    countAsSaveKey(save);
    column->addWidget(compact(panel));
    column->addStretch();

    connect(chbKAPort, &QCheckBox::toggled, this, [this] { followSwitches(); });
    onTap(displayKeys[0], this, [this] {
        devices.display().ShowCustomerDisplayText(services.settings.GetINIValue(setting::CDisplayTextBefore),
                                                  cboPrinters3->currentText().trimmed());
    });
    onTap(displayKeys[1], this, [this] { showGreetings(); });
    onTap(displayKeys[2], this, [this] {
        auto* dialog = new DisplayDialog(services, !savingLocked(), this);
        connect(dialog, &Overlay::closed, dialog, &QObject::deleteLater);
        dialog->open();
    });
    onTap(save, this, [this] { saveGreetings(); });
    onTap(quit, this, [this] { pbKAText->hide(); });
    return makeTab(
        scrolling(page), {card},
        [this] {
            loadDisplayTab();
            pbKAText->hide();
        },
        [this] {
            return displayTabChanges({chbKAPort->isChecked(), cboPrinters3->currentText()});
        },
        cboPrinters3);
}

SettingsPage* DeviceScreen::makePageTab()
{
    auto* page = new QWidget;
    QVBoxLayout* column = pageColumn(page);
    auto* card = new FormCard("frameA4", "A4-Drucker");
    chbStandardInvoicePrinter = card->addCheckBox("chbStandardInvoicePrinter", " A4 - Drucker");
    cboPrinters2 = card->addField("Drucker:", makeList("cboPrinters2", false));
    cmdStandardDef = new TouchButton("cmdStandardDef", "als Standard definieren ", "check");
    cmdFormularDruckerTest = new TouchButton("cmdFormularDruckerTest", "testen", "print");
    auto* keys = new QHBoxLayout;
    keys->addWidget(cmdStandardDef);
    keys->addWidget(cmdFormularDruckerTest);
    keys->addStretch();
    card->addRow(keys);
    column->addWidget(compact(card));
    column->addStretch();

    connect(chbStandardInvoicePrinter, &QCheckBox::toggled, this, [this] { followSwitches(); });
    onTap(cmdStandardDef, this, [this] { setAsDefault(); });
    onTap(cmdFormularDruckerTest, this, [this] { testPagePrinter(); });
    return makeTab(
        scrolling(page), {card}, [this] { loadPageTab(); },
        [this] {
            return pageTabChanges({chbStandardInvoicePrinter->isChecked(), cboPrinters2->currentText()});
        },
        cboPrinters2);
}

SettingsPage* DeviceScreen::makeLockTab()
{
    auto* page = new QWidget;
    QVBoxLayout* column = pageColumn(page);
    auto* card = new FormCard("frameKS", "Kellnerschloss");
    CheckKS = card->addCheckBox("CheckKS", " Kellnerschloss");
    pbKS = new QWidget;
    auto* grid = new QGridLayout(pbKS);
    grid->setContentsMargins(0, 0, 0, 0);
    optLogOffText = named<QRadioButton>("OptionKSLogout(0)");
    txtKSOut = makeEntryBox("txtKSOut");
    optLogOffPassword = named<QRadioButton>("OptionKSLogout(1)", "  Passwort");
    grid->addWidget(optLogOffText, 0, 0);
    grid->addWidget(makeLabel("lblKSOut", "Text für Abmeldung"), 0, 1);
    grid->addWidget(txtKSOut, 0, 2);
    grid->addWidget(optLogOffPassword, 1, 0, 1, 3);
    grid->setColumnStretch(2, 1);
    card->addRow(pbKS);
    column->addWidget(compact(card));
    column->addStretch();
    connect(CheckKS, &QCheckBox::toggled, this, [this] { followSwitches(); });
    return makeTab(
        scrolling(page), {card}, [this] { loadLockTab(); },
        [this] {
            return lockTabChanges({CheckKS->isChecked(), optLogOffPassword->isChecked(), txtKSOut->text()});
        },
        txtKSOut);
}

void DeviceScreen::followSwitches()
{
    const bool hasDrawer = chbCashDrawPortGesamt->isChecked();
    for (Row& row : rows) {
        const bool inUse = !row.inUse || row.inUse->isChecked();
        row.printer->setEnabled(inUse);
        row.test->setEnabled(inUse);
        row.more->setEnabled(inUse && !row.printer->currentText().trimmed().isEmpty());
        row.drawer->setEnabled(inUse && hasDrawer);
        row.drawerTest->setEnabled(inUse && row.drawer->isChecked());
    }
    frameDrawer->setEnabled(hasDrawer);
    cboPrinters4->setEnabled(hasDrawer && optOwnPort->isChecked());
    cmdCashDrawTestOther->setEnabled(hasDrawer);

    const bool mayHaveDisplay = !services.settings.GetINIValue(setting::CustomerDisplay).trimmed().isEmpty();
    chbKAPort->setEnabled(mayHaveDisplay);
    cboPrinters3->setEnabled(mayHaveDisplay && chbKAPort->isChecked());
    for (TouchButton* key : displayKeys)
        key->setEnabled(mayHaveDisplay && chbKAPort->isChecked());

    cboPrinters2->setEnabled(chbStandardInvoicePrinter->isChecked() && !defaultMade);
    cmdStandardDef->setEnabled(!defaultMade);
    cmdFormularDruckerTest->setEnabled(chbStandardInvoicePrinter->isChecked());
    pbKS->setEnabled(CheckKS->isChecked());
}

DeviceScreen::~DeviceScreen() = default;

void DeviceScreen::load()
{
    printers = devices.printers();
    fallback = devices.defaultPrinter();
}

void DeviceScreen::loadPrinterTab()
{
    lblKeineDrucker->setVisible(printers.isEmpty());
    const PrinterTabValues values = morvel::loadPrinterTab(services.settings);
    for (int place = 0; place < printerRowCount; ++place) {
        const PrinterRowValues& stored = values.rows[place];
        Row& row = rows[place];
        if (row.inUse)
            row.inUse->setChecked(stored.inUse);
        fillList(row.printer, printers, stored.printer.isEmpty() ? fallback : stored.printer);
        row.drawer->setChecked(stored.opensDrawer);
    }
    chbCashDrawPortGesamt->setChecked(values.hasDrawer);
    (values.drawerOnOwnPort ? optOwnPort : optPrinterDrawer)->setChecked(true);
    fillList(cboPrinters4, devices.availablePorts(), values.drawerPort);
    clearMark(cboPrinters4);
}

void DeviceScreen::loadDisplayTab()
{
    const DisplayTabValues values = morvel::loadDisplayTab(services.settings);
    chbKAPort->setChecked(values.inUse);
    fillList(cboPrinters3, devices.availablePorts(), values.port);
    clearMark(cboPrinters3);
}

void DeviceScreen::loadPageTab()
{
    QStringList queues = printers;
    queues.removeIf([](const QString& name) { return name.startsWith(folderPrinter); });
    const PageTabValues values = morvel::loadPageTab(services.settings);
    chbStandardInvoicePrinter->setChecked(values.inUse);
    fillList(cboPrinters2, queues, values.printer.isEmpty() ? fallback : values.printer);
    defaultMade = false;
}

void DeviceScreen::loadLockTab()
{
    const LockTabValues values = morvel::loadLockTab(services.settings);
    CheckKS->setChecked(values.on);
    (values.byPassword ? optLogOffPassword : optLogOffText)->setChecked(true);
    txtKSOut->setText(values.logOffText);
    clearMark(txtKSOut);
}

PrinterTabValues DeviceScreen::shownPrinterTab() const
{
    PrinterTabValues values;
    for (int place = 0; place < printerRowCount; ++place) {
        const Row& row = rows[place];
        values.rows[place] = {!row.inUse || row.inUse->isChecked(), row.printer->currentText(),
                              row.drawer->isChecked()};
    }
    values.hasDrawer = chbCashDrawPortGesamt->isChecked();
    values.drawerOnOwnPort = optOwnPort->isChecked();
    values.drawerPort = cboPrinters4->currentText();
    return values;
}

void DeviceScreen::chooseFolderPrinter()
{
    const QDir spool(services.folder.path(spoolFolder));
    spool.mkpath(".");
    const QString chosen = ShowFolderDialog(this, {"Ordner für den Drucker wählen", spool.path(), {}});
    if (chosen.isEmpty())
        return;
    const QFileInfo folder(chosen);
    if (QDir(folder.absolutePath()) != spool || folder.fileName().startsWith(u'.'))
        return inform(this, "Ein Ordner-Drucker ist ein Ordner direkt in „" + spool.path() + "“.",
                      services.texts.GetLangText(Text::DevicesStatus), MessageIcon::Warning);
    const QString printer = folderPrinter + folder.fileName();
    for (Row& row : rows) {
        if (row.printer->findText(printer) < 0)
            row.printer->addItem(printer);
    }
    if (rows[0].printer->currentText().trimmed().isEmpty())
        rows[0].printer->setCurrentText(printer);
    followSwitches();
}

void DeviceScreen::testReceipt(const Row& row)
{
    const QString title = services.texts.GetLangText(Text::DevicesStatus);
    const QString printer = row.printer->currentText().trimmed();
    if (printer.isEmpty())
        return inform(this, "Wählen Sie einen Drucker aus der Liste aus!", title, MessageIcon::Warning);
    const SampleReceipt sample{.wording = SampleWording::FixedGerman,
                               .title = SampleTitle::RoleFont,
                               .logos = SampleLogos::Role,
                               .rateWidth = 4};
    if (PrintSampleReceipt(services, devices, printer, sample).refused())
        inform(this, services.texts.GetLangText(Text::DevicePrinterUnknown), title, MessageIcon::Warning);
}

void DeviceScreen::testRowDrawer(const Row& row)
{
    const QString title = services.texts.GetLangText(Text::DevicesStatus);
    const QString printer = row.printer->currentText().trimmed();
    if (printer.isEmpty())
        return inform(this, services.texts.GetLangText(Text::DevicePrinterMissing), title, MessageIcon::Warning);
    if (TestRowDrawer(services, devices, row.printerRow, printer).refused())
        inform(this, services.texts.GetLangText(Text::DevicePrinterUnknown), title, MessageIcon::Warning);
}

void DeviceScreen::testDrawer()
{
    const QString title = services.texts.GetLangText(Text::DevicesStatus);
    if (optOwnPort->isChecked()) {
        devices.OpenCashDrawerPort(cboPrinters4->currentText().trimmed());
        return;
    }
    const QString printer = rows[0].printer->currentText().trimmed();
    if (printer.isEmpty())
        return inform(this, "Wählen Sie einen Drucker aus der Druckerliste aus!", title, MessageIcon::Warning);
    if (TestDrawerOnPrinter(services, devices, printer).refused())
        inform(this, "Der eingegebene Printer wurde nicht erkannt.", title, MessageIcon::Warning);
}

void DeviceScreen::openRoleDialog(const Row& row)
{
    auto* dialog = new PrinterRoleDialog(services, devices, roleOf(row.printerRow),
                                         row.printer->currentText().trimmed(), !savingLocked(), this);
    connect(dialog, &Overlay::closed, dialog, &QObject::deleteLater);
    dialog->open();
}

void DeviceScreen::showGreetings()
{
    greetings->fill(services.settings);
    pbKAText->show();
    txtKABeforeText->setFocus();
}

void DeviceScreen::saveGreetings()
{
    requireRight(services, Right::Settings);
    greetings->save(services.settings);
    inform(this, services.texts.GetLangText(Text::DevicesSaved), services.texts.GetLangText(Text::DevicesStatus));
    pbKAText->hide();
}

void DeviceScreen::setAsDefault()
{
    if (!defaultChoice)
        defaultChoice.emplace(pagePrinter);
    const QString printer = cboPrinters2->currentText().trimmed();
    const bool made = defaultChoice->SetPrinterAsDefault(printer);
    inform(this,
           printer + u' ' + services.texts.GetLangText(made ? Text::DefaultPrinterSet : Text::DefaultPrinterNotSet),
           "Kelvora Morvel", MessageIcon::Warning);
    defaultMade = true;
    chbStandardInvoicePrinter->setChecked(true);
    followSwitches();
}

void DeviceScreen::testPagePrinter()
{
    QPrinter printer(QPrinterInfo::printerInfo(pagePrinter.defaultPrinter()), QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    PrintA4TestPage(printer, services.folder);
}

} // namespace morvel
