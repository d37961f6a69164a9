#include "printing/ui/printer_role_dialog.h"

#include "printing/ui/profile_row.h"

#include "core/records/staff.h"
#include "core/services.h"
#include "core/text_keys.h"
#include "printing/printer_commands.h"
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
      printer(printer),
      profiles(new ProfileRow({"Standard Drucker-Einstellungen", "cboxBonprinter", "txtNewPrinterName"})),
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
    body()->addWidget(profiles);

    auto* content = new QWidget;
    auto* columns = new QHBoxLayout(content);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->addLayout(makeCommands(), 3);
    auto* logos = new QVBoxLayout;
    logos->addWidget(makeLogo("frameLogoTop", " Bild vorne ", ComboLogo, ComboLogoDruck, PrinterTest::TopLogo));
    logos->addWidget(makeLogo("frameLogoBottom", " Bild unten ", ComboLogo2, ComboLogoDruck2, PrinterTest::BottomLogo));
    logos->addWidget(makeWrappedLabel(
        "lblLogoNote", "Laden Sie Ihr Logo direkt in den Bondrucker. Verwenden Sie dabei das Tool vom "
                       "Drucker-Hersteller. Der Bondrucker druckt das Logo dann bei jedem Druck automatisch mit."));
    logos->addStretch();
    columns->addLayout(logos, 2);
    body()->addWidget(scrolling(content), 1); // on a low screen the keys below stay in sight

    auto* cancelKey = new TouchButton("Cancel", "abbrechen", "close");
    body()->addLayout(actionRow({OK, cmdNewPrinter, cmdNewPrinterSave, cancelKey}));

    onTap(profiles->loadKey, this, [this] { loadProfile(); });
    onTap(cmdNewPrinter, this, [this] { startNewProfile(); });
    onTap(cmdNewPrinterSave, this, [this] { saveNewProfile(); });
    onTap(OK, this, [this] { saveRole(); });
    connect(cancelKey, &TouchButton::clicked, this, &Overlay::cancel);
    TranslateForm(this, services.texts);

    profiles->fill(printerProfiles(services.folder).names(), services.settings.GetINIValue(roleKeysOf(role).profile),
                   true);
    showValues(loadRoleValues(services.settings, role));
    showProfileList(true);
    OK->setEnabled(mayWrite);
    cmdNewPrinter->setEnabled(mayWrite);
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
    grid->setRowStretch(line, 1);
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
    values.profile = profiles->chosen();
    return values;
}

bool PrinterRoleDialog::checkCommands()
{
    const std::vector<RoleCommand> wrong = wrongCommands(typed());
    for (const RoleCommand command : wrong)
        markWrong(boxes[static_cast<std::size_t>(command)], command == RoleCommand::Paper
                                                                ? "Geben Sie die Breite des Papiers als ganze Zahl ein."
                                                                : commandFormatHint);
    return wrong.empty();
}

void PrinterRoleDialog::loadProfile()
{
    PrinterRoleValues values = typed();
    const ProfileFile file = printerProfiles(services.folder);
    takeProfile(values, file, profiles->chosen());
    profiles->fill(file.names(), values.profile, true);
    showValues(values);
}

void PrinterRoleDialog::startNewProfile()
{
    for (QLineEdit* box : boxes) {
        box->clear();
        clearMark(box);
    }
    showProfileList(false);
}

void PrinterRoleDialog::saveNewProfile()
{
    requireRight(services, Right::Settings);
    ProfileFile file = printerProfiles(services.folder);
    const std::optional<QString> name =
        profiles->newName(file, services.texts.GetLangText(Text::PrinterProfileNameMissing));
    if (!name || !checkCommands())
        return;

    file.save(*name, profileValues(typed()));
    PrinterRoleValues values = typed();
    takeProfile(values, file, *name);
    profiles->fill(file.names(), *name, true);
    showValues(values);
    showProfileList(true);
}

void PrinterRoleDialog::saveRole()
{
    requireRight(services, Right::Settings);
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
    profiles->showList(shown);
    cmdNewPrinter->setVisible(shown);
    cmdNewPrinterSave->setVisible(!shown);
    OK->setEnabled(shown && mayWrite);
}

} // namespace morvel
