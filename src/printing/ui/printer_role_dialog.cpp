#include "printing/ui/printer_role_dialog.h"

#include "core/services.h"
#include "core/text_keys.h"
#include "widgets/controls.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/keys/key_row.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/marks.h"
#include "widgets/office/form_card.h"
#include "widgets/translate_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace morvel {
namespace {

constexpr const char* title = "Druckereinstellungen";
constexpr int mostLogoNumber = 255;

struct CommandBox {
    RoleCommand command;
    const char* name;
    const char* label;
    PrinterTest test;
};

constexpr std::array<CommandBox, roleCommandCount> commandBoxes{{
    {RoleCommand::Initializes, "txtInitializes", "Initialisierung:", PrinterTest::All},
    {RoleCommand::Linefeed, "txtLinefeed", "Zeilenvorschub:", PrinterTest::LineFeeds},
    {RoleCommand::Cutter, "txtCut", "Abschneider:", PrinterTest::Cut},
    {RoleCommand::Font, "txtFont", "Schrift (standard):", PrinterTest::Fonts},
    {RoleCommand::TitleFont, "txtTitleFont", "Titelschrift:", PrinterTest::Fonts},
    {RoleCommand::Paper, "txtPaper", "Papierbreite:", PrinterTest::Separators},
    {RoleCommand::CashDraw, "txtDraw", "Kassenlade:", PrinterTest::Drawer},
}};

QComboBox* makeNumberList(const QString& name, const QString& none)
{
    auto* list = named<QComboBox>(name);
    list->addItem(none, 0);
    for (int number = 1; number <= mostLogoNumber; ++number)
        list->addItem(QString::number(number), number);
    return list;
}

QComboBox* makeModeList(const QString& name)
{
    auto* list = named<QComboBox>(name);
    int mode = 0;
    for (const char* caption : {"Normal", "Doppelte Breite", "Doppelte Höhe", "Vierfach"})
        list->addItem(caption, mode++);
    return list;
}

void select(QComboBox* list, char value)
{
    const int index = list->findData(static_cast<unsigned char>(value));
    list->setCurrentIndex(std::max(index, 0));
}

char valueOf(const QComboBox* list)
{
    return static_cast<char>(list->currentData().toInt());
}

} // namespace

PrinterRoleDialog::PrinterRoleDialog(const Services& services, Devices& devices, PrinterRole role,
                                     const QString& printer, bool mayWrite, QWidget* host)
    : Overlay("frmPortSettings", host), services(services), devices(devices), role(role), mayWrite(mayWrite),
      printer(printer), cboxBonprinter(named<QComboBox>("cboxBonprinter")),
      cmdPrinterLoad(new TouchButton("cmdPrinterLoad", "OK", "check")),
      txtNewPrinterName(makeEntryBox("txtNewPrinterName")),
      ComboLogo(makeNumberList("ComboLogo", services.texts.GetLangText(Text::NoLogo))),
      ComboLogoDruck(makeModeList("ComboLogoDruck")),
      ComboLogo2(makeNumberList("ComboLogo2", services.texts.GetLangText(Text::NoLogo))),
      ComboLogoDruck2(makeModeList("ComboLogoDruck2")),
      OK(new TouchButton("OK", "speichern", "save", KeyRole::Primary)),
      cmdNewPrinter(new TouchButton("cmdNewPrinter", "neue Einstellungen erstellen", "plus")),
      cmdNewPrinterSave(new TouchButton("cmdNewPrinterSave", "neue Einstellungen speichern", "save"))
{
    setTitle(QString("%1 – %2").arg(title, printer.isEmpty() ? "kein Drucker" : printer));
    addCloseKey("cmdClose");
    setCardSize({960, 0});
    body()->addLayout(makeProfileRow());

    auto* columns = new QHBoxLayout;
    columns->addLayout(makeCommands(), 3);
    auto* logos = new QVBoxLayout;
    logos->addWidget(makeLogo("frameLogoTop", " Bild vorne ", ComboLogo, ComboLogoDruck, PrinterTest::TopLogo));
    logos->addWidget(makeLogo("frameLogoBottom", " Bild unten ", ComboLogo2, ComboLogoDruck2, PrinterTest::BottomLogo));
    logos->addWidget(makeWrappedLabel(
        "lblLogoNote", "Laden Sie Ihr Logo direkt in den Bondrucker. Verwenden Sie dabei das Tool vom "
                       "Drucker-Hersteller. Der Bondrucker druckt das Logo dann bei jedem Druck automatisch mit."));
    logos->addStretch();
    columns->addLayout(logos, 2);
    body()->addLayout(columns);

    auto* cancelKey = new TouchButton("Cancel", "abbrechen", "close");
    body()->addLayout(actionRow({OK, cmdNewPrinter, cmdNewPrinterSave, cancelKey}));

    onTap(cmdPrinterLoad, this, [this] { loadProfile(); });
    onTap(cmdNewPrinter, this, [this] { startNewProfile(); });
    onTap(cmdNewPrinterSave, this, [this] { saveNewProfile(); });
    onTap(OK, this, [this] { saveRole(); });
    connect(cancelKey, &TouchButton::clicked, this, &Overlay::cancel);
    TranslateForm(this, services.texts);

    fillProfiles(services.settings.GetINIValue(roleKeysOf(role).profile));
    showValues(loadRoleValues(services.settings, role));
    showProfileList(true);
    OK->setEnabled(mayWrite);
    cmdNewPrinter->setEnabled(mayWrite);
}

QLayout* PrinterRoleDialog::makeProfileRow()
{
    auto* row = new QHBoxLayout;
    row->addWidget(makeLabel("lblBonprinter", "Standard Drucker-Einstellungen"));
    row->addWidget(cboxBonprinter, 1);
    row->addWidget(txtNewPrinterName, 1);
    row->addWidget(cmdPrinterLoad);
    txtNewPrinterName->setPlaceholderText("Name der neuen Einstellungen");
    return row;
}

QLayout* PrinterRoleDialog::makeCommands()
{
    auto* grid = new QGridLayout;
    int line = 0;
    for (const CommandBox& entry : commandBoxes) {
        QLineEdit* box = makeEntryBox(entry.name);
        boxes[static_cast<std::size_t>(entry.command)] = box;
        grid->addWidget(makeLabel(QString("lbl") + entry.name, entry.label), line, 0);
        grid->addWidget(box, line, 1);
        if (entry.command == RoleCommand::Paper)
            grid->addWidget(makeLabel("lblmm", "mm"), line, 2);
        if (entry.command != RoleCommand::TitleFont)
            grid->addWidget(makeTestKey(entry.test), line, 3);
        ++line;
    }
    grid->setColumnStretch(1, 1);
    return grid;
}

QWidget* PrinterRoleDialog::makeLogo(const QString& name, const QString& caption, QComboBox* number, QComboBox* mode,
                                     PrinterTest test)
{
    auto* card = new FormCard(name, caption);
    card->addField("Bildnummer:", number);
    card->addField("Druck-Modus:", mode);
    card->addRow(makeTestKey(test));
    return card;
}

TouchButton* PrinterRoleDialog::makeTestKey(PrinterTest which)
{
    auto* key = new TouchButton(QString("cmdTest%1").arg(static_cast<int>(which)), "testen...", "print");
    onTap(key, this, [this, which] { test(which); });
    return key;
}

void PrinterRoleDialog::fillProfiles(const QString& selected)
{
    const QStringList names = printerProfiles(services.folder).names();
    cboxBonprinter->clear();
    cboxBonprinter->addItems(names);
    cboxBonprinter->setCurrentIndex(std::max<int>(names.indexOf(selected), 0));
}

void PrinterRoleDialog::showValues(const PrinterRoleValues& values)
{
    for (int place = 0; place < roleCommandCount; ++place) {
        boxes[place]->setText(values.commands[place]);
        clearMark(boxes[place]);
    }
    select(ComboLogo, values.topLogo.number);
    select(ComboLogoDruck, values.topLogo.mode);
    select(ComboLogo2, values.bottomLogo.number);
    select(ComboLogoDruck2, values.bottomLogo.mode);
}

PrinterRoleValues PrinterRoleDialog::typed() const
{
    PrinterRoleValues values;
    for (int place = 0; place < roleCommandCount; ++place)
        values.commands[place] = boxes[place]->text();
    values.topLogo = {valueOf(ComboLogo), valueOf(ComboLogoDruck)};
    values.bottomLogo = {valueOf(ComboLogo2), valueOf(ComboLogoDruck2)};
    values.profile = cboxBonprinter->currentText();
    return values;
}

bool PrinterRoleDialog::checkCommands()
{
    const std::vector<RoleCommand> wrong = wrongCommands(typed());
    for (const RoleCommand command : wrong)
        markWrong(boxes[static_cast<std::size_t>(command)]);
    return wrong.empty();
}

void PrinterRoleDialog::loadProfile()
{
    PrinterRoleValues values = typed();
    takeProfile(values, printerProfiles(services.folder), cboxBonprinter->currentText());
    fillProfiles(values.profile);
    showValues(values);
}

void PrinterRoleDialog::startNewProfile()
{
    showProfileList(false);
    txtNewPrinterName->clear();
    clearMark(txtNewPrinterName);
    for (QLineEdit* box : boxes) {
        box->clear();
        clearMark(box);
    }
    txtNewPrinterName->setFocus();
}

void PrinterRoleDialog::saveNewProfile()
{
    const QString name = txtNewPrinterName->text().trimmed();
    if (name.isEmpty()) {
        txtNewPrinterName->setPlaceholderText(services.texts.GetLangText(Text::PrinterProfileNameMissing));
        return markMissing(txtNewPrinterName);
    }
    ProfileFile profiles = printerProfiles(services.folder);
    if (profiles.find(name))
        return markWrong(txtNewPrinterName);
    if (!checkCommands())
        return;

    profiles.save(name, profileValues(typed()));
    PrinterRoleValues values = typed();
    takeProfile(values, profiles, name);
    fillProfiles(name);
    showValues(values);
    showProfileList(true);
}

void PrinterRoleDialog::saveRole()
{
    if (!checkCommands())
        return;
    services.settings.SetINIValues(roleChanges(role, typed()));
    inform(this, services.texts.GetLangText(Text::PrinterRoleSaved), title);
}

void PrinterRoleDialog::test(PrinterTest which)
{
    if (printer.trimmed().isEmpty())
        return inform(this, "Es wurde keinen Bondrucker ausgewählt.", title, MessageIcon::Warning);
    if (PrintTestBon(services, devices, printer, typed(), which).refused())
        inform(this, services.texts.GetLangText(Text::DevicePrinterUnknown), title, MessageIcon::Warning);
}

void PrinterRoleDialog::showProfileList(bool shown)
{
    cboxBonprinter->setVisible(shown);
    cmdPrinterLoad->setVisible(shown);
    cmdNewPrinter->setVisible(shown);
    txtNewPrinterName->setVisible(!shown);
    cmdNewPrinterSave->setVisible(!shown);
    OK->setEnabled(shown && mayWrite);
}

} // namespace morvel
