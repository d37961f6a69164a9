#include "backoffice/ui/settings/function_settings_screen.h"

#include "backoffice/settings/cash_correction.h"
#include "backoffice/ui/catalogue/vat_combo.h"
#include "backoffice/ui/settings/settings_pages.h"
#include "core/amounts.h"
#include "core/db/config_table.h"
#include "core/records/closings.h"
#include "core/records/staff.h"
#include "core/records/vat.h"
#include "core/records/vat_rates.h"
#include "core/services.h"
#include "core/setting_keys.h"
#include "fiscal/period.h"
#include "register/order_entry/table_map.h"
#include "widgets/controls.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/look/marks.h"
#include "widgets/office/form_card.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QTimer>

namespace morvel {
namespace {

constexpr const char* savedAudit = "Einstellungen - Funktionseinstellungen speichern";

std::vector<ComboEntry> printerRoles()
{
    return {{0, "nicht drucken"},    {1, "Standard Bondrucker"}, {2, "Küchen Bondrucker"},
            {3, "Theke Bondrucker"}, {4, "Küchen Bondrucker 2"}, {5, "Küchen Bondrucker 3"}};
}

std::vector<ComboEntry> startGroups()
{
    return {{1, "Speisen"}, {2, "Getränke"}};
}

QLineEdit* makeShownAmount(const QString& name)
{
    QLineEdit* box = makeNumberBox(name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

/// Check boxes on a card, each with the key it shows.
struct SwitchRow {
    const char* control;
    const char* caption;
    SettingKey key;
};

FormCard* switchCard(const QString& name, const QString& title, std::initializer_list<SwitchRow> switches,
                     std::vector<BoundSetting>& table)
{
    auto* card = new FormCard(name, title);
    for (const SwitchRow& item : switches) {
        card->addCheckBox(item.control, item.caption);
        table.push_back({item.control, item.key, SettingForm::Switch});
    }
    return card;
}

} // namespace

FunctionSettingsScreen::FunctionSettingsScreen(const Services& services, QWidget* parent)
    : OfficeScreen("of_frmSettFunktion", {}, parent), services(services)
{
    addTab({"cmdTab1", "Programm", {}}, makeProgramTab());
    addTab({"cmdTab2", "Funktionen", {}}, makeFunctionsTab());
    addTab({"cmdTab3", "Drucker", {}}, makePrinterTab());
    addTab({"cmdTab4", "Z-Abschlag", {}}, makeClosingTab());
    addTab({"cmdTab5", "Gutscheine", {}}, makeVoucherTab());
    addSaveKey("cmdAllSettingsSave", [this] { save(); });
    bindTabs();

    connect(chbEinzenbetrieb, &QCheckBox::toggled, chblogin, &QWidget::setEnabled);
    connect(chbEinzenbetrieb, &QCheckBox::clicked, chblogin, [this] { chblogin->setChecked(true); });
    connect(CheckSitzClose, &QCheckBox::toggled, this, [this](bool seatNumbers) {
        for (QCheckBox* box : combineBoxes) {
            if (seatNumbers)
                box->setChecked(false);
            box->setEnabled(!seatNumbers);
        }
    });
    connect(CheckGS, &QCheckBox::toggled, pbGSMode, &QWidget::setEnabled);
    connect(CheckGS, &QCheckBox::clicked, this, [this](bool on) {
        if (!on)
            CheckGutschein->setChecked(false);
    });
    setStatus("Funktion - Einstellungen", " ");
}

QWidget* FunctionSettingsScreen::makeProgramTab()
{
    std::vector<BoundSetting>& table = tables[0];
    auto* start = new FormCard("frameStart", "Programmstart");
    start->addField("Programm starten im",
                    makeChoiceBox("comboStartProgram", {{1, "Tisch-Modus"}, {2, "Theke-Modus"}, {3, "Außer Haus"}}));
    start->addNote("lblStandardPlan", "(Standard Tischplan-Darstellung)");
    table.push_back({"comboStartProgram", setting::ProgramStart, SettingForm::Choice});
    const std::pair<const char*, SettingKey> groups[] = {{"Tisch-Modus starten mit:", setting::StartTisch},
                                                         {"Theke-Modus starten mit:", setting::StartTheke},
                                                         {"Außer Haus-Modus starten mit:", setting::StartAus}};
    for (int index = 0; index < 3; ++index) {
        const QString name = indexedName("ComboSpeisen", index);
        start->addField(groups[index].first, makeChoiceBox(name, startGroups()));
        // Wrapped where the screen is narrow, so that the tab keeps its two columns.
        start->findChild<QLabel*>("lbl" + name)->setWordWrap(true);
        table.push_back({name, groups[index].second, SettingForm::Choice});
    }
    chbEinzenbetrieb = start->addCheckBox("chbEinzenbetrieb", "Einmannbetrieb (nur ein Bediener ist möglich)");
    chblogin = start->addCheckBox("chblogin", "Anmeldung mit Passwort ist notwendig");
    table.push_back({"chbEinzenbetrieb", setting::Operationstatus, SettingForm::Switch});
    table.push_back({"chblogin", setting::Operationlogin, SettingForm::Switch});
    start->addField("Sonstige Speisen - Text:", makeEntryBox("txtDiverse1", 50));
    start->addField("Sonstige Getränke - Text:", makeEntryBox("txtDiverse2", 50));
    table.push_back({"txtDiverse1", setting::DiverseText1, SettingForm::Text});
    table.push_back({"txtDiverse2", setting::DiverseText2, SettingForm::Text});

    FormCard* keys = switchCard(
        "frameTasten", "Kassenmodus",
        {{"chMonatsUmsatzKellner", "Monatsumsatz - Taste im Kassenmodus aktivieren", setting::MonatsUmsatzKellner},
         {"chXUmsatzKellner", " X-Abschlag - Taste im Kassenmodus aktivieren", setting::XUmsatzKellner},
         {"CheckImhaus", "\"Im Haus\" - Funktion aktivieren", setting::AktImHaus},
         {"CheckTalon", "Taste Talon einblenden", setting::TalonVisible},
         {"CheckGang", "Gangnummern einblenden", setting::GangVisible},
         {"CheckSitz", "Sitznummern einblenden", setting::SitzVisible},
         {"ChecKGast", "Kundenanzahl aktivieren", setting::Gastprotokoll},
         {"CheckGutschein", "Gutschein - Taste im Kassenmodus aktivieren", setting::ViewGutschein},
         {"CheckZWR", "Zwischenrechnung - Taste einblenden", setting::ZWRVisible},
         {"CheckPlusMinus", "\"Plus / Minus\" Funktion aktivieren", setting::ViewPlusMinus},
         {"CheckWechselgeld", "Kassenbestand beim Start abfragen", setting::StartWG}},
        table);
    CheckGutschein = keys->findChild<QCheckBox*>("CheckGutschein");

    auto* cash = new FormCard("frameKassenbestand", "Kassenbestand");
    txtStartDate = cash->addField("Kassenbestand (aktuell):", makeShownAmount("txtStartDate"));
    txtStartGeld = cash->addField("Anfangsbestand:", makeShownAmount("txtStartGeld"));
    auto* correctionKeys = new QHBoxLayout;
    auto* cmdKBKorrektur = new TouchButton("cmdKBKorrektur", "Korrektur");
    auto* cmdInfo = new TouchButton("cmdInfo", {}, "info", KeyRole::Quiet);
    correctionKeys->addWidget(cmdKBKorrektur);
    correctionKeys->addWidget(cmdInfo);
    correctionKeys->addStretch();
    cash->addRow(correctionKeys);
    countAsSaveKey(cmdKBKorrektur);

    pbProtokoll = new FormCard("pbProtokoll", "Protokoll");
    pbProtokoll->addNote("lblProtokoll", "Hier können Sie den Anfangsbestand korrigieren. Ihre Korrektur wird GoBD "
                                         "Vorschriften gemäß protokolliert.");
    txtAktKB = pbProtokoll->addField("aktueller Anfangsbestand", makeShownAmount("txtAktKB"));
    txtNeuKB = pbProtokoll->addField("neuer Anfangsbestand", makeNumberBox("txtNeuKB"));
    auto* panelKeys = new QHBoxLayout;
    auto* cmdProtokolDone = new TouchButton("cmdProtokolDone", "Speichern", "save", KeyRole::Primary);
    auto* cmdProtokollCancel = new TouchButton("cmdProtokollCancel", "Abbrechen");
    panelKeys->addWidget(cmdProtokolDone);
    panelKeys->addWidget(cmdProtokollCancel);
    panelKeys->addStretch();
    pbProtokoll->addRow(panelKeys);
    pbProtokoll->hide();

    onTap(cmdKBKorrektur, this, [this] {
        txtAktKB->setText(txtStartGeld->text());
        pbProtokoll->show();
        txtNeuKB->setFocus();
        // On a small screen the panel opens below the fold.
        QTimer::singleShot(0, pbProtokoll, [this] {
            for (QWidget* above = pbProtokoll->parentWidget(); above; above = above->parentWidget())
                if (auto* area = qobject_cast<QScrollArea*>(above))
                    return area->ensureWidgetVisible(pbProtokoll);
        });
    });
    onTap(cmdInfo, this, [this] {
        inform(this,
               "WARNUNG!\n\nHier können Sie den Anfangsbestand korrigieren.\nIhre Korrektur wird GoBD Vorschriften "
               "gemäß protokolliert.",
               "Anfangsbestand");
    });
    onTap(cmdProtokolDone, this, [this] { saveCorrection(); });
    onTap(cmdProtokollCancel, this, [this] {
        pbProtokoll->hide();
        txtNeuKB->clear();
    });
    return columnsPage("frameTab1", {{start, cash, pbProtokoll}, {keys}});
}

QWidget* FunctionSettingsScreen::makeFunctionsTab()
{
    std::vector<BoundSetting>& table = tables[1];
    FormCard* prints =
        switchCard("frameDruck", "Drucken",
                   {{"CheckSaldoPreis", "Preis auf dem Bestellbon drucken ", setting::SaldoPreis},
                    {"CheckZutatenBon", "Zutaten auf dem Bon drucken", setting::ZutatenPrint},
                    {"CheckBeilageBon", "Beilagen auf dem Bon drucken", setting::BeilagenPrint},
                    {"CheckZutatenSaldo", "Zutaten auf dem Saldo-Bon drucken", setting::ZutatenSaldoPrint},
                    {"CheckBeilageSaldo", "Beilagen auf dem Saldo-Bon drucken", setting::BeilagenSaldoPrint},
                    {"CheckZutatenTalon", "Zutaten auf dem Talon drucken", setting::ZutatenTalonPrint},
                    {"CheckBeilageTalon", "Beilagen auf dem Talon drucken", setting::BeilagenTalonPrint},
                    {"chbRechnungZF", "gleiche Artikel auf der Rechnung zusammenfassen", setting::CombineRechnung},
                    {"chbZWRechnungZF", "gleiche Artikel auf der Zwischenrechnung zusammenfassen",
                     setting::CombineZwischenrechnung},
                    {"chbBestellungZF", "gleiche Artikel auf dem Bestellbon zusammenfassen", setting::CombineOrder},
                    // After the three above, so that its interlock acts on what they were given.
                    {"CheckSitzClose", "Sitznummer auf dem Bon drucken", setting::PrintSitznr},
                    {"ChBedienerName", "Bedienernamen (Login) auf dem Bon anzeigen", setting::BedienerName}},
                   table);
    for (const char* name : {"chbRechnungZF", "chbZWRechnungZF", "chbBestellungZF"})
        combineBoxes.push_back(prints->findChild<QCheckBox*>(name));
    CheckSitzClose = prints->findChild<QCheckBox*>("CheckSitzClose");

    FormCard* flow = switchCard(
        "frameAblauf", "Ablauf",
        {{"CheckSaldoBestellung", "Saldo - Bestellbon drucken", setting::SaldoBon},
         {"CheckSaldoTalon", "Saldo - Talon drucken", setting::SaldoTalon},
         {"CheckBLZTRechnung", "Zutaten und Beilagen im Zahlungsmodus anzeigen", setting::RModusZTBL},
         {"chbAbmeldenNachBestell", "Abmeldung nach Druck von Bestellung (Saldo)", setting::LogoffAfterOrder},
         {"chbAbmeldenNachVorbon", "Abmeldung nach Druck von Zwieschenrechnung", setting::LogoffAfterVorbon},
         {"chbAbmeldenNachRechnung", "Abmeldung nach Druck von Rechnung", setting::LogoffAfterBon}},
        table);

    auto* tips = new FormCard("frameTrinkgeld", " Trinkgeld ");
    OptionTG0 = named<QRadioButton>(indexedName("OptionTG", 0), "Trinkgeld - Arbeitgeber ");
    OptionTG1 = named<QRadioButton>(indexedName("OptionTG", 1), "Trinkgeld - Arbeitnehmer");
    tips->addRow(OptionTG0);
    tips->addNote("lblTG0", " Einnahmen aus Trinkgeldzahlungen an den Arbeitgeber erfassen.");
    tips->addRow(OptionTG1);
    tips->addNote("lblTG1", " Ein- und Auszahlungen von Trinkgeld an den Arbeitnehmer erfassen.");
    table.push_back({OptionTG1->objectName(), setting::TrinkgeldMode, SettingForm::Switch});
    return columnsPage("frameTab2", {{prints}, {flow, tips}});
}

QWidget* FunctionSettingsScreen::makePrinterTab()
{
    std::vector<BoundSetting>& table = tables[2];
    auto* card = new FormCard("framePrinter", "Drucker");
    const std::tuple<const char*, QString, SettingKey> rows[] = {
        {"Rechnungen drucken über:", indexedName("ComboDrucker", 0), setting::RechnungPrint},
        {"kopie", indexedName("CopyComboDrucker", 0), setting::CopyRechnungPrint},
        {"Küchen-Bestellungen drucken über:", indexedName("ComboDrucker", 1), setting::KuechenPrint},
        {"kopie", indexedName("CopyComboDrucker", 1), setting::CopyKuechenPrint},
        {"kopie", indexedName("CopyComboDrucker", 3), setting::CopyKuechenPrint2},
        {"Theke-Bestellungen drucken über:", indexedName("ComboDrucker", 2), setting::ThekePrint},
        {"kopie", indexedName("CopyComboDrucker", 2), setting::CopyThekePrint},
        {"Berichte drucken über:", indexedName("ComboDrucker", 3), setting::BerichtPrint},
    };
    for (const auto& [label, name, key] : rows) {
        card->addField(label, makeChoiceBox(name, printerRoles()));
        table.push_back({name, key, SettingForm::Choice});
    }
    return columnsPage("frameTab3", {{card}});
}

QWidget* FunctionSettingsScreen::makeClosingTab()
{
    std::vector<BoundSetting>& table = tables[3];
    FormCard* report = switchCard("frameZBericht", "Z-Abschlag",
                                  {{"CheckWG", "Warengruppenabrechnung", setting::CheckWG},
                                   {"CheckZahlungen", "Zahlungsabrechnung", setting::CheckZahlungen},
                                   {"CheckOTische", "Offene Tische", setting::CheckOTische},
                                   {"CheckSpeiseTheke", "Hauptsparten (Speisen/Theke)", setting::CheckSpeiseTheke},
                                   {"CheckZprot", "Zählprotokoll", setting::CheckZprot},
                                   {"ZViewGutschein", "Gutscheine", setting::ZViewGutschein},
                                   {"CheckTrinkgeld", "Trinkgeldabrechnung", setting::ZViewTrinkgeld}},
                                  table);
    FormCard* voids =
        switchCard("frameZStorno", "Storno und Bonnummer",
                   {{"CheckStornoProtokol0", "sofort Storno", setting::CheckStornoProtokol0},
                    {"CheckStornoProtokol1", "Storno nach Bestellung (Saldo)", setting::CheckStornoProtokol1},
                    {"CheckStornoProtokol2", "Storno (Rückgabe)", setting::CheckStornoProtokol2},
                    {"CheckBonnr", "Saldo-Bonnummer nach Z-Abschlag zurücksetzen", setting::CheckSaldoBonnr}},
                   table);
    return columnsPage("frameTab4", {{report}, {voids}});
}

QWidget* FunctionSettingsScreen::makeVoucherTab()
{
    std::vector<BoundSetting>& table = tables[4];
    auto* card = new FormCard("frameGutschein", "Gutscheine:");
    CheckGS = card->addCheckBox("CheckGS", "Gutschein-System aktivieren");
    table.push_back({"CheckGS", setting::AktivGS, SettingForm::Switch});
    pbGSMode = named<QWidget>("pbGSMode");
    auto* modes = new QVBoxLayout(pbGSMode);
    modes->setContentsMargins(0, 0, 0, 0);
    OptionGSMode0 = named<QRadioButton>(indexedName("OptionGSMode", 0), " Mehrzweck (MwSt. 0%)");
    OptionGSMode1 = named<QRadioButton>(indexedName("OptionGSMode", 1), " Einzweck (MwSt.%)");
    ComboTax = new VatCombo("ComboTax");
    modes->addWidget(OptionGSMode0);
    modes->addWidget(OptionGSMode1);
    auto* rate = new QHBoxLayout;
    rate->addWidget(makeLabel("lblComboTax", "MwSt.:"));
    rate->addWidget(ComboTax, 1);
    modes->addLayout(rate);
    card->addRow(pbGSMode);
    auto* cmdInfo2 = new TouchButton("cmdInfo2", "Info", "info", KeyRole::Quiet);
    card->addRow(cmdInfo2);

    pbGSInfo = new FormCard("pbGSInfo", " Gutschein-Richtlinie (EU) 2016/1065 ab 01.01.2019");
    auto* cmdGSInfoClose = new TouchButton("cmdGSInfoClose", "X", {}, KeyRole::Quiet);
    pbGSInfo->addToHeading(cmdGSInfoClose);
    pbGSInfo->addNote("lblGSInfo1", "Einzweckgutscheine liegen vor, wenn im Zeitpunkt der Ausstellung des Gutscheins "
                                    "feststeht, an welchem Ort und mit welchem Steuersatz die dem Gutschein zugrunde "
                                    "liegende Leistung zu besteuern ist (vgl. § 3 Abs. 14 S. 1 UStG).");
    pbGSInfo->addNote("lblGSInfo2",
                      "Mehrzweckgutscheine sind Gutscheine, die keine Einzweckgutscheine sind (§ 3 Abs. 15 S. 1 "
                      "UStG); Leistungsort und/oder die geschuldete Steuer dürfen dafür im Ausstellungszeitpunkt "
                      "nicht feststehen. Eine Vorverlagerung der Besteuerung findet hier nicht statt. Vielmehr ist "
                      "der Besteuerungszeitpunkt die tatsächliche Leistungserbringung (§ 3 Abs. 15 S. 2 UStG). Im "
                      "Falle der Nichteinlösung unterbleibt die Besteuerung beim Unternehmer.");
    pbGSInfo->addNote("lblGSInfo3", "Wenden Sie sich bei Fragen an Ihren Steuerberater.");
    pbGSInfo->hide();
    onTap(cmdInfo2, this, [this] { pbGSInfo->show(); });
    onTap(cmdGSInfoClose, this, [this] { pbGSInfo->hide(); });
    return columnsPage("frameTab5", {{card}, {pbGSInfo}});
}

void FunctionSettingsScreen::bindTabs()
{
    for (std::vector<BoundSetting>& table : tables)
        bindings.push_back(std::make_unique<SettingsBinding>(this, std::move(table)));
    tables = {};
}

void FunctionSettingsScreen::load()
{
    const Settings& settings = services.settings;
    const bool floorPlans = usesFloorPlan(settings);
    for (const char* control : {"comboStartProgram", "lblcomboStartProgram", "lblStandardPlan"})
        findChild<QWidget*>(control)->setDisabled(floorPlans);
    for (auto& binding : bindings)
        binding->fill(settings);
    chblogin->setEnabled(chbEinzenbetrieb->isChecked());
    OptionTG0->setChecked(!OptionTG1->isChecked());
    pbGSMode->setEnabled(CheckGS->isChecked());
    const int mode = settings.number(setting::GSMode, -1);
    OptionGSMode0->setChecked(mode == 1);
    OptionGSMode1->setChecked(mode == 2);
    const std::optional<double> rate = parseAmount(settings.GetINIValue(setting::GutscheinTax));
    const std::vector<VatRate> rates = allVatRates(services.db);
    std::optional<Vat> chosen;
    for (const VatRate& entry : rates)
        if (rate && !chosen && entry.vat.percent == *rate)
            chosen = entry.vat;
    ComboTax->setTax(rates, chosen);
    showBalances(true);
}

void FunctionSettingsScreen::showBalances(bool formatted)
{
    const double start = GetLastKassenbestand(services.db);
    const double current = fromCents(expectedCash(services.db));
    txtStartDate->setText(formatted ? formatAmount(current) : formatNumber(current));
    txtStartGeld->setText(formatted ? formatAmount(start) : formatNumber(start));
}

void FunctionSettingsScreen::save()
{
    requireRight(services, Right::Settings);
    const int tab = currentTab();
    Settings::Changes more;
    if (tab == 4) {
        // A multi-purpose voucher carries no VAT, whatever rate the list still shows.
        const Vat vat = OptionGSMode0->isChecked() ? Vat{vat_key::notTaxable, 0} : ComboTax->vat();
        if (OptionGSMode0->isChecked() || OptionGSMode1->isChecked())
            more.emplace_back(setting::GSMode, OptionGSMode0->isChecked() ? "1" : "2");
        more.emplace_back(setting::GutscheinTax, formatNumberWithPoint(vat.percent));
        more.emplace_back(setting::GutscheinTaxID, QString::number(vat.key));
    }
    if (!bindings[tab]->save(services.settings, more))
        return;
    if (tab == 0)
        CopySettingsToConfigTable(services);
    confirmSettingsSaved(this, services, savedAudit);
}

void FunctionSettingsScreen::saveCorrection()
{
    const QString shown = txtAktKB->text();
    const QString typed = txtNeuKB->text();
    if (!parseAmount(typed)) {
        markWrong(txtNeuKB);
        return inform(this, "Korrigieren Sie bitte den neuen Kassenbestand!", "Anfangsbestand", MessageIcon::Warning);
    }
    if (confirm(this, "Wollen Sie wirklich den Anfangsbestand ändern?", "Anfangsbestand ändern...") &&
        correctStartBalance(services, shown, typed) == CashCorrection::NoClosing) {
        inform(this, "Es gibt noch keinen Z-Abschlag, dessen Anfangsbestand korrigiert werden kann.", "Anfangsbestand",
               MessageIcon::Warning);
    }
    closeCorrection();
}

void FunctionSettingsScreen::closeCorrection()
{
    pbProtokoll->hide();
    txtNeuKB->clear();
    showBalances(false);
}

} // namespace morvel
