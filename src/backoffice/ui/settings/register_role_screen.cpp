#include "backoffice/ui/settings/register_role_screen.h"

#include "backoffice/settings/register_number.h"
#include "backoffice/settings/register_role.h"
#include "backoffice/ui/settings/settings_pages.h"
#include "core/dates.h"
#include "core/network_address.h"
#include "core/records/operator_code.h"
#include "core/records/staff.h"
#include "core/services.h"
#include "core/setting_keys.h"
#include "widgets/controls.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/look/marks.h"
#include "widgets/office/form_card.h"
#include "widgets/office/list_editor.h"
#include "widgets/office/office_lists.h"
#include "widgets/office/settings_page.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace morvel {
namespace {

constexpr const char* removeQuestion = "Wollen Sie wirklich entfernen?";

QString momentText(const QDateTime& moment)
{
    return moment.isValid() ? formatDateTime(moment) : QString();
}

std::vector<ListColumn<Terminal>> terminalColumns()
{
    return {
        {"Nummer", [](const Terminal& t) { return QString::number(t.number); }, SortMode::Amount, 0, Qt::AlignHCenter},
        {"Bezeichnung", &Terminal::name, SortMode::Text, 1},
        {"Synchronisation", [](const Terminal& t) { return momentText(t.lastReport); }, SortMode::Date}};
}

std::vector<ListColumn<DeviceRow>> deviceColumns()
{
    return {{"", [](const DeviceRow& row) { return QString::number(row.position); }, SortMode::Amount},
            {"Bediener", &DeviceRow::user},
            {"Gerät-Bezeichnung", [](const DeviceRow& row) { return row.device.name; }, SortMode::Text, 1},
            {"Aktualisierung", [](const DeviceRow& row) { return momentText(row.device.lastReport); }, SortMode::Date}};
}

} // namespace

RegisterRoleScreen::RegisterRoleScreen(const Services& services, QWidget* parent)
    : OfficeScreen("of_frmKommunikation", {}, parent), services(services)
{
    addTab({"cmdTab1", "Windows Geräte", {}}, makeRegisterTab());
    addTab({"cmdTab2", "Android Bestellterminals", {}}, makeDevicesTab());
    addPageSaveKey("cmdSave");
    connect(this, &OfficeScreen::tabChosen, this, [this] {
        if (shownPage() == devicesPage)
            runAction(this, [this] { fillDevices(); });
    });
    setStatus(" Kommunikation", {});
}

SettingsPage* RegisterRoleScreen::makeRegisterTab()
{
    auto* roleCard = new FormCard("frameKasse", "Kassenfunktionalität:");
    const char* const captions[] = {" Einzelkasse", " Hauptkasse", " Bestellterminal"};
    for (int role = 0; role < 3; ++role) {
        OptionKasse[role] = named<QRadioButton>(indexedName("OptionKasse", role), captions[role]);
        roleCard->addRow(OptionKasse[role]);
        connect(OptionKasse[role], &QRadioButton::toggled, this, [this, role](bool on) {
            if (on)
                showRole(role);
        });
    }
    txtKassenID = roleCard->addField("Terminal - ID:", makeNumberBox("txtKassenID"));
    txtKassenID->setMaxLength(5);
    txtHKasseID = roleCard->addField("Hauptkasse - ID:", makeNumberBox("txtHKasseID"));
    txtKasseIP = roleCard->addField("Terminal - IP:", makeEntryBox("txtKasseIP", 40));
    txtKasseIP->setPlaceholderText("z.B. 127.0.0.1");
    txtKassePort = roleCard->addField("Terminal - Port:", makeNumberBox("txtKassePort"));
    CheckNetzwerk = roleCard->addCheckBox("CheckNetzwerk", "  Netzwerk - Datenbank ");
    cmdUpdate = new TouchButton("cmdUpdate", "Stammdaten aktualisieren", "refresh");
    roleCard->addRow(cmdUpdate);

    terminals =
        new ListEditor<Terminal>({.listName = "lvZeichen",
                                  .editorName = "frameTerminal",
                                  .newKey = {"cmdTNew", "neu", "plus"},
                                  .deleteKey = {"cmdTDelete", "löschen", "delete"},
                                  .saveKeyName = "cmdTSave",
                                  .editorAbove = true},
                                 terminalColumns(),
                                 {[this] { return numberedTerminals(services.db); },
                                  [this](const Terminal& terminal) {
                                      txtNewZ->setText(terminal.id ? QString::number(terminal.number) : QString());
                                      txtNewZC->setText(terminal.name);
                                  },
                                  [this](Terminal terminal) { return saveTerminal(terminal); },
                                  [this](const Terminal& terminal) { return deleteTerminal(terminal); }});
    terminals->editor->setTitle("Terminal");
    txtNewZ = terminals->editor->addField("Nummer:", makeNumberBox("txtNewZ"));
    txtNewZC = terminals->editor->addField("Bezeichnung:", makeEntryBox("txtNewZC", 50));
    showWhileEmpty(terminals->list, "keine");
    terminals->list->setMinimumHeight(150);
    for (TouchButton* key : terminals->keys())
        countAsSaveKey(key);
    auto* terminalCard = named<Card>("frameTerminals");
    auto* terminalColumn = new QVBoxLayout(terminalCard);
    terminalColumn->setContentsMargins(12, 12, 12, 12);
    terminalColumn->addWidget(makeHeading("lblTerminals", "Terminals"));
    terminalColumn->addWidget(terminals, 1);
    terminalsShown = terminalCard;
    auto* page = new SettingsPage(services.settings);
    page->setContent(columnsPage("frameTab1", {{roleCard}, {terminalCard}}));
    page->watch(roleCard);
    page->onFill([this] { fillRegisterTab(); });
    page->onSave([this] {
        if (!saveRole())
            return false;
        confirmSaved();
        return true;
    });
    return page;
}

SettingsPage* RegisterRoleScreen::makeDevicesTab()
{
    auto* card = new FormCard("frameDevices", "Android Bestellterminals");
    lblIPAdresse = card->addField("IP-Adresse:", makeLabel("lblIPAdresse"));
    lvADevices = new RowList<DeviceRow>("lvADevices", deviceColumns());
    showWhileEmpty(lvADevices, "keine");
    lvADevices->setMinimumHeight(200);
    card->addRow(lvADevices);
    cmdDeaktivieren = new TouchButton("cmdDeaktivieren", "deaktivieren", "delete");
    card->addRow(cmdDeaktivieren);
    countAsSaveKey(cmdDeaktivieren);
    connect(lvADevices, &TouchList::rowChosen, this, [this] {
        if (!savingLocked())
            cmdDeaktivieren->setEnabled(true);
    });
    onTap(cmdDeaktivieren, this, [this] { deactivateDevice(); });
    devicesPage = new SettingsPage(services.settings);
    devicesPage->setContent(columnsPage("frameTab2", {{card}}));
    devicesPage->onSave([this] {
        confirmSaved();
        return true;
    });
    return devicesPage;
}

void RegisterRoleScreen::fillRegisterTab()
{
    const Settings& settings = services.settings;
    const int role = settings.number(setting::KassenStatus, -1);
    txtKassenID->setText(settings.GetINIValue(setting::KassenID));
    txtHKasseID->setText(settings.GetINIValue(setting::HauptKasseID));
    txtKasseIP->setText(settings.GetINIValue(setting::TerminalIP));
    txtKassePort->setText(settings.GetINIValue(setting::TerminalPort));
    CheckNetzwerk->setChecked(settings.isOn(setting::DBNetzwerk));
    if (role >= 0 && role <= 2) {
        OptionKasse[role]->setChecked(true);
        showRole(role);
    }
    terminals->load();
}

void RegisterRoleScreen::showRole(int role)
{
    const bool fields[3][4] = {{false, false, false, false}, {true, false, false, false}, {true, true, true, true}};
    QLineEdit* const boxes[] = {txtKassenID, txtHKasseID, txtKasseIP, txtKassePort};
    for (int field = 0; field < 4; ++field)
        boxes[field]->setEnabled(fields[role][field]);
    findChild<QLabel*>("lbltxtKassenID")->setText(role == 1 ? "Kassen - ID:" : "Terminal - ID:");
    CheckNetzwerk->setVisible(role == 0);
    cmdUpdate->setVisible(role == 2);
    terminalsShown->setVisible(role == 1);
}

int RegisterRoleScreen::chosenRole() const
{
    for (int role = 0; role < 3; ++role)
        if (OptionKasse[role]->isChecked())
            return role;
    return -1;
}

bool RegisterRoleScreen::saveRole()
{
    const int role = chosenRole();
    if (role < 0)
        return false;
    if (txtKassenID->text().trimmed().isEmpty()) {
        markMissing(txtKassenID, "Geben Sie die Nummer dieser Kasse ein.");
        return false;
    }
    const RegisterNumberCheck check =
        checkRegisterNumber(services, numberOfRole(RegisterRole(role), txtKassenID->text()));
    if (check.refusal == RegisterNumberRefusal::NotANumber) {
        markWrong(txtKassenID, refusalText(check));
        return false;
    }
    if (check.refusal == RegisterNumberRefusal::OpenOrders) {
        inform(this, refusalText(check), "Kassennummer", MessageIcon::Warning);
        return false;
    }
    if (check.refusal == RegisterNumberRefusal::HeldElsewhere && !ask(this, refusalText(check), "Kassennummer", 2))
        return false;
    saveRegisterRole(services, {.role = RegisterRole(role),
                                .number = check.number,
                                .mainRegister = txtHKasseID->text(),
                                .terminalIp = txtKasseIP->text(),
                                .terminalPort = txtKassePort->text(),
                                .networkDatabase = CheckNetzwerk->isChecked()});
    txtKassenID->setText(services.session.strKassenID);
    return true;
}

void RegisterRoleScreen::confirmSaved()
{
    WriteAuswertung(services, "Einstellungen - Kommunikation-Einstellungen speichern");
    MsgCstm(this, "Ihre Daten wurden erfolgreich gespeichert!", "Daten ...", MessageIcon::Information, 1, {"Ok"});
}

bool RegisterRoleScreen::saveTerminal(const Terminal& terminal)
{
    const std::optional<TerminalRefusal> refusal =
        saveNumberedTerminal(services.db, terminal.id, txtNewZ->text(), txtNewZC->text());
    if (refusal) {
        markWrong(txtNewZ);
        inform(this,
               refusal == TerminalRefusal::NotANumber ? "Korrigieren Sie bitte die Kassennummer!"
                                                      : "Diese Nummer hat schon ein anderes Terminal.",
               "Terminal", MessageIcon::Warning);
        return false;
    }
    WriteAuswertung(services, "Einstellungen - Terminal " + txtNewZC->text() + " speichern.");
    return true;
}

bool RegisterRoleScreen::deleteTerminal(const Terminal& terminal)
{
    if (MsgCstm(this, removeQuestion, "Datensatz entfernen...", MessageIcon::Question, cautiousAnswer,
                {"ja", "abbrechen"}) != 1)
        return false;
    deleteTerminalRow(services.db, terminal.id);
    WriteAuswertung(services, "Einstellungen - Terminal löschen");
    return true;
}

bool RegisterRoleScreen::mayLeave()
{
    return terminals->settleInput();
}

void RegisterRoleScreen::fillDevices()
{
    lblIPAdresse->setText(thisComputersAddress().value_or(QString()));
    std::vector<DeviceRow> rows;
    for (const Terminal& device : allTerminals(services.db)) {
        const QString user =
            device.user == 0
                ? QString("0")
                : QString("%1 - %2")
                      .arg(device.user)
                      .arg(GetPersonalName(services.db, StripKassenPrefix(services.session.strKassenID, device.user),
                                           NameForm::Login));
        rows.push_back({int(rows.size()) + 1, device, user});
    }
    lvADevices->setRows(std::move(rows));
    cmdDeaktivieren->setEnabled(false);
}

void RegisterRoleScreen::deactivateDevice()
{
    const DeviceRow* chosen = lvADevices->selected();
    if (MsgCstm(this, removeQuestion, "Gerät entfernen...", MessageIcon::Question, cautiousAnswer,
                {"ja", "abbrechen"}) == 1 &&
        chosen) {
        deleteTerminalRow(services.db, chosen->device.id);
        WriteAuswertung(services, "Einstellungen - Android-Terminal löschen");
    }
    fillDevices();
}

} // namespace morvel
