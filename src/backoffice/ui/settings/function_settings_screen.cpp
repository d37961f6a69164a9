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
#include "widgets/office/settings_page.h"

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
constexpr const char* noClosingYet =
    "Es gibt noch keinen Z-Abschlag, dessen Anfangsbestand korrigiert werden kann.\n\nDas Startgeld einer neuen Kasse "
    "buchen Sie als Einlage: im Kassenmodus mit der Taste „Einlage“ der Funktionen. Es zählt dann im Kassenbestand und "
    "im ersten Z-Abschlag.";

std::vector<ComboEntry> printerRoles()
{
    return {{0, "nicht drucken"},    {1, "Standard Bondrucker"}, {2, "Küchen Bondrucker"},
            {3, "Theke Bondrucker"}, {4, "Küchen Bondrucker 2"}, {5, "Küchen Bondrucker 3"}};
}

std::vector<ComboEntry> startGroups()
{
    return {{1, "Speisen"}, {2, "Getränke"}};
}

/// An amount that the screen only shows, in a disabled box.
QLineEdit* makeShownAmount(const QString& name)
{
    QLineEdit* box = makeNumberBox(name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setEnabled(false);
    return box;
}

constexpr SettingForm on = SettingForm::Switch;

} // namespace

FunctionSettingsScreen::FunctionSettingsScreen(const Services& services, QWidget* parent)
    : OfficeScreen("of_frmSettFunktion", {}, parent), services(services)
{
    addTab({"cmdTab1", "Programm", {}}, makeProgramTab());
    addTab({"cmdTab2", "Funktionen", {}}, makeFunctionsTab());
    addTab({"cmdTab3", "Drucker", {}}, makePrinterTab());
    addTab({"cmdTab4", "Z-Abschlag", {}}, makeClosingTab());
    addTab({"cmdTab5", "Gutscheine", {}}, makeVoucherTab());
    addPageSaveKey("cmdAllSettingsSave");

    enableWhileOn(chblogin, chbEinzenbetrieb);
    connect(chbEinzenbetrieb, &QCheckBox::clicked, chblogin, [this] { chblogin->setChecked(true); });
    connect(CheckSitzClose, &QCheckBox::toggled, this, [this](bool seatNumbers) {
        for (QCheckBox* box : combineBoxes) {
            if (seatNumbers)
                box->setChecked(false);
            box->setEnabled(!seatNumbers);
        }
    });
    enableWhileOn(pbGSMode, CheckGS);
    connect(CheckGS, &QCheckBox::clicked, this, [this](bool on) {
        if (!on)
            CheckGutschein->setChecked(false);
    });
    setStatus("Funktion - Einstellungen", " ");
}

SettingsPage* FunctionSettingsScreen::makePage()
{
    auto* page = new SettingsPage(services.settings);
    page->onSave([this, page] { return save(page); });
    return page;
}

SettingsPage* FunctionSettingsScreen::makeProgramTab()
{
    auto* page = new SettingsPage(services.settings);
    page->onSave([this, page] {
        requireRight(services, Right::Settings);
        if (!page->saveBound())
            return false;
        CopySettingsToConfigTable(services);
        confirmSettingsSaved(this, services, savedAudit);
        return true;
    });
    SettingsBinding& binding = page->binding;
    auto* start = new FormCard("frameStart", "Programmstart");
    binding.add(start, "comboStartProgram",
                {setting::ProgramStart,
                 "Programm starten im",
                 SettingForm::Choice,
                 {{1, "Tisch-Modus"}, {2, "Theke-Modus"}, {3, "Außer Haus"}}});
    start->addNote("lblStandardPlan", "(Standard Tischplan-Darstellung)");
    const std::pair<const char*, SettingKey> groups[] = {{"Tisch-Modus starten mit:", setting::StartTisch},
                                                         {"Theke-Modus starten mit:", setting::StartTheke},
                                                         {"Außer Haus-Modus starten mit:", setting::StartAus}};
    for (int index = 0; index < 3; ++index) {
        const QString name = indexedName("ComboSpeisen", index);
        binding.add(start, name, {groups[index].second, groups[index].first, SettingForm::Choice, startGroups()});
        // Wrapped where the screen is narrow, so that the tab keeps its two columns.
        start->findChild<QLabel*>("lbl" + name)->setWordWrap(true);
    }
    chbEinzenbetrieb = binding.add<QCheckBox>(
        start, "chbEinzenbetrieb", {setting::Operationstatus, "Einmannbetrieb (nur ein Bediener ist möglich)", on});
    chblogin = binding.add<QCheckBox>(start, "chblogin",
                                      {setting::Operationlogin, "Anmeldung mit Passwort ist notwendig", on});
    binding.add(start,
                {{"txtDiverse1", {setting::DiverseText1, "Sonstige Speisen - Text:", SettingForm::Text, {}, 50}},
                 {"txtDiverse2", {setting::DiverseText2, "Sonstige Getränke - Text:", SettingForm::Text, {}, 50}}});

    auto* keys = new FormCard("frameTasten", "Kassenmodus");
    binding.add(keys,
                {{"chMonatsUmsatzKellner",
                  {setting::MonatsUmsatzKellner, "Monatsumsatz - Taste im Kassenmodus aktivieren", on}},
                 {"chXUmsatzKellner", {setting::XUmsatzKellner, " X-Abschlag - Taste im Kassenmodus aktivieren", on}},
                 {"CheckImhaus", {setting::AktImHaus, "\"Im Haus\" - Funktion aktivieren", on}},
                 {"CheckTalon", {setting::TalonVisible, "Taste Talon einblenden", on}},
                 {"CheckGang", {setting::GangVisible, "Gangnummern einblenden", on}},
                 {"CheckSitz", {setting::SitzVisible, "Sitznummern einblenden", on}},
                 {"ChecKGast", {setting::Gastprotokoll, "Kundenanzahl aktivieren", on}}});
    CheckGutschein = binding.add<QCheckBox>(
        keys, "CheckGutschein", {setting::ViewGutschein, "Gutschein - Taste im Kassenmodus aktivieren", on});
    binding.add(keys, {{"CheckZWR", {setting::ZWRVisible, "Zwischenrechnung - Taste einblenden", on}},
                       {"CheckPlusMinus", {setting::ViewPlusMinus, "\"Plus / Minus\" Funktion aktivieren", on}},
                       {"CheckWechselgeld", {setting::StartWG, "Kassenbestand beim Start abfragen", on}}});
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
        if (!hasCorrectableClosing(services.db))
            return inform(this, noClosingYet, "Anfangsbestand", MessageIcon::Warning);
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
    page->setContent(columnsPage("frameTab1", {{start, cash, pbProtokoll}, {keys}}));
    return page;
}

SettingsPage* FunctionSettingsScreen::makeFunctionsTab()
{
    SettingsPage* page = makePage();
    SettingsBinding& binding = page->binding;
    auto* prints = new FormCard("frameDruck", "Drucken");
    binding.add(prints, {{"CheckSaldoPreis", {setting::SaldoPreis, "Preis auf dem Bestellbon drucken ", on}},
                         {"CheckZutatenBon", {setting::ZutatenPrint, "Zutaten auf dem Bon drucken", on}},
                         {"CheckBeilageBon", {setting::BeilagenPrint, "Beilagen auf dem Bon drucken", on}},
                         {"CheckZutatenSaldo", {setting::ZutatenSaldoPrint, "Zutaten auf dem Saldo-Bon drucken", on}},
                         {"CheckBeilageSaldo", {setting::BeilagenSaldoPrint, "Beilagen auf dem Saldo-Bon drucken", on}},
                         {"CheckZutatenTalon", {setting::ZutatenTalonPrint, "Zutaten auf dem Talon drucken", on}},
                         {"CheckBeilageTalon", {setting::BeilagenTalonPrint, "Beilagen auf dem Talon drucken", on}}});
    const std::pair<const char*, SettingField> combined[] = {
        {"chbRechnungZF", {setting::CombineRechnung, "gleiche Artikel auf der Rechnung zusammenfassen", on}},
        {"chbZWRechnungZF",
         {setting::CombineZwischenrechnung, "gleiche Artikel auf der Zwischenrechnung zusammenfassen", on}},
        {"chbBestellungZF", {setting::CombineOrder, "gleiche Artikel auf dem Bestellbon zusammenfassen", on}}};
    for (const auto& [name, field] : combined)
        combineBoxes.push_back(binding.add<QCheckBox>(prints, name, field));
    // After the three above, so that its interlock acts on what they were given.
    CheckSitzClose =
        binding.add<QCheckBox>(prints, "CheckSitzClose", {setting::PrintSitznr, "Sitznummer auf dem Bon drucken", on});
    binding.add(prints, "ChBedienerName", {setting::BedienerName, "Bedienernamen (Login) auf dem Bon anzeigen", on});

    auto* flow = new FormCard("frameAblauf", "Ablauf");
    binding.add(
        flow,
        {{"CheckSaldoBestellung", {setting::SaldoBon, "Saldo - Bestellbon drucken", on}},
         {"CheckSaldoTalon", {setting::SaldoTalon, "Saldo - Talon drucken", on}},
         {"CheckBLZTRechnung", {setting::RModusZTBL, "Zutaten und Beilagen im Zahlungsmodus anzeigen", on}},
         {"chbAbmeldenNachBestell", {setting::LogoffAfterOrder, "Abmeldung nach Druck von Bestellung (Saldo)", on}},
         {"chbAbmeldenNachVorbon", {setting::LogoffAfterVorbon, "Abmeldung nach Druck von Zwieschenrechnung", on}},
         {"chbAbmeldenNachRechnung", {setting::LogoffAfterBon, "Abmeldung nach Druck von Rechnung", on}}});

    auto* tips = new FormCard("frameTrinkgeld", " Trinkgeld ");
    OptionTG0 = named<QRadioButton>(indexedName("OptionTG", 0), "Trinkgeld - Arbeitgeber ");
    OptionTG1 = named<QRadioButton>(indexedName("OptionTG", 1), "Trinkgeld - Arbeitnehmer");
    tips->addRow(OptionTG0);
    tips->addNote("lblTG0", " Einnahmen aus Trinkgeldzahlungen an den Arbeitgeber erfassen.");
    tips->addRow(OptionTG1);
    tips->addNote("lblTG1", " Ein- und Auszahlungen von Trinkgeld an den Arbeitnehmer erfassen.");
    binding.bindRadio(tips, setting::TrinkgeldMode, {{OptionTG0, "0"}, {OptionTG1, "1"}}, OptionTG0);
    page->setContent(columnsPage("frameTab2", {{prints}, {flow, tips}}));
    return page;
}

SettingsPage* FunctionSettingsScreen::makePrinterTab()
{
    SettingsPage* page = makePage();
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
    for (const auto& [label, name, key] : rows)
        page->binding.add(card, name, {key, label, SettingForm::Choice, printerRoles()});
    page->setContent(columnsPage("frameTab3", {{card}}));
    return page;
}

SettingsPage* FunctionSettingsScreen::makeClosingTab()
{
    SettingsPage* page = makePage();
    auto* report = new FormCard("frameZBericht", "Z-Abschlag");
    page->binding.add(report, {{"CheckWG", {setting::CheckWG, "Warengruppenabrechnung", on}},
                               {"CheckZahlungen", {setting::CheckZahlungen, "Zahlungsabrechnung", on}},
                               {"CheckOTische", {setting::CheckOTische, "Offene Tische", on}},
                               {"CheckSpeiseTheke", {setting::CheckSpeiseTheke, "Hauptsparten (Speisen/Theke)", on}},
                               {"CheckZprot", {setting::CheckZprot, "Zählprotokoll", on}},
                               {"ZViewGutschein", {setting::ZViewGutschein, "Gutscheine", on}},
                               {"CheckTrinkgeld", {setting::ZViewTrinkgeld, "Trinkgeldabrechnung", on}}});
    auto* voids = new FormCard("frameZStorno", "Storno und Bonnummer");
    page->binding.add(voids,
                      {{"CheckStornoProtokol0", {setting::CheckStornoProtokol0, "sofort Storno", on}},
                       {"CheckStornoProtokol1", {setting::CheckStornoProtokol1, "Storno nach Bestellung (Saldo)", on}},
                       {"CheckStornoProtokol2", {setting::CheckStornoProtokol2, "Storno (Rückgabe)", on}},
                       {"CheckBonnr", {setting::CheckSaldoBonnr, "Saldo-Bonnummer nach Z-Abschlag zurücksetzen", on}}});
    page->setContent(columnsPage("frameTab4", {{report}, {voids}}));
    return page;
}

SettingsPage* FunctionSettingsScreen::makeVoucherTab()
{
    auto* page = new SettingsPage(services.settings);
    page->onSave([this, page] {
        // A multi-purpose voucher carries no VAT, whatever rate the list still shows.
        const Vat vat = OptionGSMode0->isChecked() ? Vat{vat_key::notTaxable, 0} : ComboTax->vat();
        return save(page, {{setting::GutscheinTax, formatNumberWithPoint(vat.percent)},
                           {setting::GutscheinTaxID, QString::number(vat.key)}});
    });
    auto* card = new FormCard("frameGutschein", "Gutscheine:");
    CheckGS = page->binding.add<QCheckBox>(card, "CheckGS", {setting::AktivGS, "Gutschein-System aktivieren", on});
    pbGSMode = named<QWidget>("pbGSMode");
    auto* modes = new QVBoxLayout(pbGSMode);
    modes->setContentsMargins(0, 0, 0, 0);
    OptionGSMode0 = named<QRadioButton>(indexedName("OptionGSMode", 0), " Mehrzweck (MwSt. 0%)");
    OptionGSMode1 = named<QRadioButton>(indexedName("OptionGSMode", 1), " Einzweck (MwSt.%)");
    page->binding.bindRadio(pbGSMode, setting::GSMode, {{OptionGSMode0, "1"}, {OptionGSMode1, "2"}});
    ComboTax = new VatCombo("ComboTax");
    page->watch(ComboTax);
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
    page->setContent(columnsPage("frameTab5", {{card}, {pbGSInfo}}));
    return page;
}

void FunctionSettingsScreen::load()
{
    const Settings& settings = services.settings;
    const bool floorPlans = usesFloorPlan(settings);
    for (const char* control : {"comboStartProgram", "lblcomboStartProgram", "lblStandardPlan"})
        findChild<QWidget*>(control)->setDisabled(floorPlans);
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

bool FunctionSettingsScreen::save(SettingsPage* page, const Settings::Changes& more)
{
    requireRight(services, Right::Settings);
    if (!page->saveBound(more))
        return false;
    confirmSettingsSaved(this, services, savedAudit);
    return true;
}

void FunctionSettingsScreen::saveCorrection()
{
    const QString shown = txtAktKB->text();
    const QString typed = txtNeuKB->text();
    if (!parseAmount(typed)) {
        markWrong(txtNeuKB);
        return inform(this, "Korrigieren Sie bitte den neuen Kassenbestand!", "Anfangsbestand", MessageIcon::Warning);
    }
    if (confirm(this, "Wollen Sie wirklich den Anfangsbestand ändern?", "Anfangsbestand ändern...",
                MessageIcon::Question, cautiousAnswer) &&
        correctStartBalance(services, shown, typed) == CashCorrection::NoClosing) {
        inform(this, noClosingYet, "Anfangsbestand", MessageIcon::Warning);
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
