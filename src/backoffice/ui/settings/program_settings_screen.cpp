#include "backoffice/ui/settings/program_settings_screen.h"

#include "backoffice/settings/program_settings.h"
#include "backoffice/settings/register_number.h"
#include "backoffice/ui/settings/company_card.h"
#include "backoffice/ui/settings/settings_pages.h"
#include "core/db/config_table.h"
#include "core/failure.h"
#include "core/records/staff.h"
#include "core/records/table_names.h"
#include "core/setting_keys.h"
#include "fiscal/journal/master_data.h"
#include "fiscal/till.h"
#include "fiscal/tse/signer.h"
#include "widgets/controls.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/look/appearance.h"
#include "widgets/look/colours.h"
#include "widgets/look/marks.h"
#include "widgets/office/form_card.h"
#include "widgets/office/settings_page.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace morvel {
namespace {

constexpr const char* serialHint = "Aus technischen Gründen dürfen weder Slash („/“) noch Unterstriche („_“) in der "
                                   "Seriennummer der Kasse verwendet werden.";
constexpr const char* softwareName = "Kelvora Morvel TSE";
constexpr const char* softwareVersion = "3.6";
constexpr const char* tseTitle = "TSE";
constexpr const char* softwareTseFolder = "tse";
constexpr int smallBoxWidth = 60;
constexpr int terminalEditorWidth = 420;

std::vector<ListColumn<TerminalMasterData>> terminalColumns()
{
    return {{"Terminal-ID", &TerminalMasterData::terminalId}, {"Marke", &TerminalMasterData::brand, SortMode::Text, 1}};
}

QString textOf(QWidget* screen, const char* box)
{
    return screen->findChild<QLineEdit*>(box)->text();
}

} // namespace

ProgramSettingsScreen::ProgramSettingsScreen(const Till& till, QWidget* parent)
    : OfficeScreen("of_frmSettProgramm", {}, parent), services(till), signer(till.tse)
{
    addTab({"cmdTab1", "Darstellung", {}}, makeAppearanceTab());
    addTab({"cmdTab2", "Firmendaten", {}}, makeCompanyTab());
    addTab({"cmdTab4", "Kassendaten", {}}, makeRegisterTab());
    addTab({"cmdTab5", "Kassennetz", {}}, makeNetworkTab());
    addTab({"cmdTab6", "TSE", {}}, makeTseTab());
    addPageSaveKey("cmdStyleSave");
    connect(this, &OfficeScreen::tabChosen, this, [this](int tab) {
        static const char* const names[] = {"Darstellung", "Firmendaten", "Kassendaten", "Unternehmensdaten",
                                            "TSE-Daten"};
        setStatus(settingsTitle, names[tab]);
        if (shownPage() == tse)
            showTse();
    });
}

SettingsPage* ProgramSettingsScreen::makePage(const QString& audit, std::function<bool()> save)
{
    auto* page = new SettingsPage(services.settings);
    page->onSave([this, audit, save = std::move(save)] {
        requireRight(services, Right::Settings);
        if (!save())
            return false;
        confirmSettingsSaved(this, services, audit);
        return true;
    });
    return page;
}

SettingsPage* ProgramSettingsScreen::makeAppearanceTab()
{
    appearance = makePage("Einstellungen - Darstellung speichern", [this] { return saveAppearance(); });
    appearance->onFill([this] { fillAppearance(); });
    appearance->alsoChanged([this] { return backgroundColour != filledColour; });
    SettingsBinding& binding = appearance->binding;
    auto* look = new FormCard("frameDarstellung", "Darstellung");
    cmdColor2 = new TouchButton("cmdColor2", "Farbauswahl");
    look->addField("Hintergrundfarbe", cmdColor2);
    onTap(cmdColor2, this, [this] { chooseColour(); });
    look->addRow(makeLabel("lblComboAufloesung", "Programm - Größe:"));
    QComboBox* size = makeChoiceBox("ComboAufloesung", {{0, "automatisch, abhängig von Bildschirmauflösung"},
                                                        {1, "Bildschirmauflösung - 800 x 600   (12 Zoll)"},
                                                        {2, "Bildschirmauflösung - 1024 x 768 (ab 15 Zoll)"}});
    look->addRow(size);
    binding.bind(size, setting::screenresolution, SettingForm::Choice);
    look->addRow(makeLabel("lblTischFunktion", "Tisch - Funktion"));
    // The grid's own limit, so that the caption promises no table the grid cannot give.
    OptionTische[0] =
        named<QRadioButton>(indexedName("OptionTische", 0),
                            QString("Standard Tischplan-Darstellung (%1 Tische einstellbar)").arg(mostNumberedTables));
    OptionTische[1] = named<QRadioButton>(indexedName("OptionTische", 1), "Tisch - Ebene Funktion");
    auto* tableOptions = named<QWidget>("pbTischFunktion");
    auto* tableColumn = new QVBoxLayout(tableOptions);
    tableColumn->setContentsMargins(0, 0, 0, 0);
    for (int option = 0; option < 2; ++option) {
        tableColumn->addWidget(OptionTische[option]);
        connect(OptionTische[option], &QRadioButton::toggled, this, [this, option](bool on) {
            if (on)
                tableFunctionChosen(option);
        });
    }
    look->addRow(tableOptions);
    appearance->watch(tableOptions);
    look->addRow(makeLabel("lblArtPosition", "Artikel-Darstellung:"));
    binding.add(look, "CheckArtPosition",
                {setting::ArtikelPosition, " Warengruppen und Artikel platzieren untereinander", SettingForm::Switch});
    OptionFarb[1] = named<QRadioButton>(indexedName("OptionFarb", 1), " hell");
    OptionFarb[0] = named<QRadioButton>(indexedName("OptionFarb", 0), " dunkel");
    auto* scheme = named<QWidget>("pbFarbschema");
    auto* schemeRow = new QHBoxLayout(scheme);
    schemeRow->setContentsMargins(0, 0, 0, 0);
    schemeRow->addWidget(OptionFarb[1]);
    schemeRow->addWidget(OptionFarb[0]);
    schemeRow->addStretch();
    look->addField("Farbschema:", scheme);
    appearance->watch(scheme);

    auto* keys = new FormCard("frameTasten", "Tasten und Schrift");
    const auto grid = [keys, &binding](const QString& label, std::pair<const char*, SettingKey> columns,
                                       std::pair<const char*, SettingKey> rows) {
        auto* both = named<QWidget>(QString("pb") + columns.first);
        auto* line = new QHBoxLayout(both);
        line->setContentsMargins(0, 0, 0, 0);
        for (const auto& [name, key] : {columns, rows}) {
            QLineEdit* box = makeNumberBox(name);
            binding.bind(box, key, SettingForm::Number);
            box->setFixedWidth(smallBoxWidth);
            box->setToolTip(name == columns.first ? "Spaltenzahl" : "Zeilenzahl");
            line->addWidget(box);
            if (name == columns.first)
                line->addWidget(makeLabel(QString("lblx") + columns.first, "x"));
        }
        line->addStretch();
        keys->addField(label, both);
    };
    keys->addNote("lblGridCaption", "Spaltenzahl x Zeilenzahl");
    grid("Artikeltasten:", {"txtArtTasteWidth", setting::ArtTasteSpalten},
         {"txtArtTasteHeight", setting::ArtTasteZeilen});
    grid("Warengruppentasten:", {"txtWGTasteWidth", setting::WGTasteSpalten},
         {"txtWGTasteHeight", setting::WGTasteZeilen});
    const std::pair<const char*, SettingField> fonts[] = {
        {"txtFontTaste", {setting::KassenBtnFont, "Schrift - Tasten:", SettingForm::Number}},
        {"txtFontListe", {setting::KassenTextFont, "Schrift - Liste:", SettingForm::Number}},
        {"txtFontForm", {setting::KassenFormFont, "Schrift - Oberfläche:", SettingForm::Number}}};
    for (const auto& [name, field] : fonts)
        binding.add<QLineEdit>(keys, name, field)->setFixedWidth(smallBoxWidth);
    keys->addNote("lblArtHint", "Standard: 32 Artikeltasten - 4 x 8");
    keys->addNote("lblWGHint", "Maximal: 23 WG-Tasten");
    appearance->setContent(columnsPage("frameTab1", {{look}, {keys}}));
    return appearance;
}

SettingsPage* ProgramSettingsScreen::makeCompanyTab()
{
    company = new CompanyCard(programSettingsCompanyForm(), true, "  alle");
    SettingsPage* page = makePage("Einstellungen - Firmendaten speichern", [this] {
        if (!company->complete())
            return false;
        company->save(services, true);
        return true;
    });
    page->onFill([this] { company->load(services.settings); });
    page->watch(company);
    page->setContent(columnsPage("frameTab2", {{company}}));
    return page;
}

SettingsPage* ProgramSettingsScreen::makeRegisterTab()
{
    registerCard = new FormCard("frameKassendaten", "Kassendaten");
    txtKassenID = registerCard->addRequiredField("Kassennummer", makeNumberBox("txtKassenID"));
    txtKassenID->setMaxLength(5);
    txtKassenID->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,5}"), txtKassenID));
    registerCard->addRequiredField("Marke der Kasse", makeEntryBox("txtK_Brand"));
    registerCard->addRequiredField("Modellbezeichnung", makeEntryBox("txtK_Modell"));
    txtK_SN = registerCard->addRequiredField("Seriennummer", makeEntryBox("txtK_SN"));
    registerCard->addRequiredField("Kassensoftware", makeEntryBox("txtK_SW"));
    registerCard->addRequiredField("Version der Software", makeEntryBox("txtK_SWVersion"));
    registerCard->addRequiredField("Währung der Kasse", makeEntryBox("txtCurrency"));
    registerCard->addRequiredField("Basiswährung Code", makeEntryBox("txtSmCurrency"))
        ->setPlaceholderText("Deutschland EUR");
    registerCard->addField("DSFinV-K Version:", makeEntryBox("txtTAXONOMIE"));
    connect(txtK_SN, &QLineEdit::textChanged, this, [this](const QString& text) {
        QString clean = text;
        clean.remove(u'/').remove(u'_');
        txtK_SN->setToolTip(serialHint);
        if (clean == text)
            return;
        const int cursor = txtK_SN->cursorPosition() - int(text.size() - clean.size());
        txtK_SN->setText(clean);
        txtK_SN->setCursorPosition(std::max(0, cursor));
        markWrong(txtK_SN, "Slash („/“) und Unterstrich („_“) sind in der Seriennummer nicht möglich.");
    });
    SettingsPage* page = makePage("Einstellungen - Kassendaten speichern", [this] { return saveRegisterData(); });
    page->onFill([this] { fillRegisterData(); });
    page->watch(registerCard);
    page->setContent(columnsPage("frameTab4", {{registerCard}}));
    return page;
}

SettingsPage* ProgramSettingsScreen::makeNetworkTab()
{
    network = makePage("Einstellungen - Terminal-Einstellungen speichern", [this] { return network->saveBound(); });
    network->onFill([this] { terminals->load(); });
    auto* networkCard = new FormCard("frameKassennetz", "Kassennetz");
    CheckNetzwerk = network->binding.add<QCheckBox>(
        networkCard, "CheckNetzwerk", {setting::DBNetzwerk, "  Netzwerk - Datenbank ", SettingForm::Switch});
    networkCard->addNote("lblTerminals", "Liste der einzelnen Erfassungs-Terminals (sog. Slave-Kassen)");

    terminals = new ListEditor<TerminalMasterData>(
        {.listName = "lvTerminal",
         .editorName = "frameTerminal",
         .newKey = {"cmdNeuTerminal", "neues Terminal", "plus"},
         .deleteKey = {"cmdDelTerminal", "löschen Terminal", "delete"},
         .saveKeyName = "cmdSaveTerminal"},
        terminalColumns(),
        {[this] { return openPeriodTerminals(services.db); },
         [this](const TerminalMasterData& terminal) { showTerminal(terminal); },
         [this](TerminalMasterData terminal) { return saveTerminal(std::move(terminal)); },
         [this](const TerminalMasterData& terminal) { return deleteTerminal(terminal); }});
    FormCard* terminalCard = terminals->editor;
    terminalCard->setTitle("Terminal");
    terminalCard->setMinimumWidth(terminalEditorWidth);
    terminalCard->addRequiredField("Terminal - ID", makeEntryBox("txtTerminalID"));
    terminalCard->addRequiredField("Marke des Terminals", makeEntryBox("txtMarke"));
    terminalCard->addRequiredField("Modellbezeichnung", makeEntryBox("txtModell"));
    terminalCard->addRequiredField("Seriennummer", makeEntryBox("txtSerial"));
    terminalCard->addRequiredField("Kassensoftware", makeEntryBox("txtKS"));
    terminalCard->addRequiredField("Version der Software", makeEntryBox("txtKSVersion"));
    countAsSaveKey(terminals->cmdSave);
    countAsSaveKey(terminals->cmdDelete);

    auto* page = named<QWidget>("frameTab5");
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(networkCard);
    column->addWidget(terminals, 1);
    network->setContent(page);
    return network;
}

SettingsPage* ProgramSettingsScreen::makeTseTab()
{
    auto* card = new FormCard("frameTSE", "TSE-Daten");
    lblTseState = card->addField("Status:", makeLabel("lblTSEStatus"));
    const std::pair<const char*, const char*> rows[] = {
        {"Seriennummer:", "lblTSESerial"},   {"Algorithmus:", "lblTSEAlgo"},
        {"Zeitformat:", "lblTSEZeitformat"}, {"Öffentlicher Schlüssel:", "lblTSEPublicKey"},
        {"Client-ID:", "lblTSEClientID"},    {"TSE_ID:", "lblTSEID"}};
    for (const auto& [label, name] : rows)
        card->addField(label, makeValueText(name));
    card->addNote("lblTSENote", "Die Software-TSE dieses Programms ist kein zertifiziertes Sicherheitsmodul. Sie ist "
                                "in Deutschland für den echten Geschäftsbetrieb nicht zulässig.");
    cmdTSECheck = new TouchButton("cmdTSECheck", "TSE prüfen", "check");
    card->addRow(cmdTSECheck);
    countAsSaveKey(cmdTSECheck);
    onTap(cmdTSECheck, this, [this] { checkTse(); });
    tse = new SettingsPage(services.settings);
    tse->showOnly();
    tse->onFill([this] { showTse(); });
    tse->setContent(columnsPage("frameTab6", {{card}}));
    return tse;
}

void ProgramSettingsScreen::load()
{
    setStatus(settingsTitle, "Darstellung");
}

void ProgramSettingsScreen::fillAppearance()
{
    const Settings& settings = services.settings;
    tableFunction = -1;
    bool isNumber = false;
    const qint64 colour = settings.GetINIValue(setting::Background).toLongLong(&isNumber);
    showColour(isNumber ? colourFromNumber(colour) : colours::silver);
    filledColour = backgroundColour;
    OptionTische[settings.number(setting::TischFunktion) != 0 ? 1 : 0]->setChecked(true);
    tableFunction = OptionTische[1]->isChecked() ? 1 : 0;
    OptionFarb[settings.number(setting::Farbschema, 1) != 0 ? 1 : 0]->setChecked(true);
}

void ProgramSettingsScreen::fillRegisterData()
{
    const Settings& settings = services.settings;
    findChild<QLineEdit*>("txtCurrency")->setText(settings.GetINIValue(setting::Currency));
    findChild<QLineEdit*>("txtSmCurrency")->setText(settings.GetINIValue(setting::smCurrency));
    findChild<QLineEdit*>("txtTAXONOMIE")->setText(GetTaxonomieVersion(services.db));
    txtKassenID->setText(services.session.strKassenID);
    findChild<QLineEdit*>("txtK_SW")->setText(softwareName);
    findChild<QLineEdit*>("txtK_SWVersion")->setText(softwareVersion);
    if (const std::optional<RegisterMasterData> stored = openPeriodRegister(services.db)) {
        const std::pair<const char*, QString> fields[] = {{"txtK_Brand", stored->brand},
                                                          {"txtK_Modell", stored->model},
                                                          {"txtK_SN", stored->serial},
                                                          {"txtK_SW", stored->software},
                                                          {"txtK_SWVersion", stored->softwareVersion},
                                                          {"txtSmCurrency", stored->currencyCode}};
        for (const auto& [box, value] : fields)
            findChild<QLineEdit*>(box)->setText(value);
    }
}

void ProgramSettingsScreen::showColour(const QColor& colour)
{
    backgroundColour = colour;
    cmdColor2->setFace(colour);
    cmdColor2->setTextColour(readableOn(colour));
}

void ProgramSettingsScreen::chooseColour()
{
    if (const std::optional<QColor> chosen = ChooseColorDialog(this, backgroundColour))
        showColour(*chosen);
}

void ProgramSettingsScreen::tableFunctionChosen(int option)
{
    if (tableFunction < 0 || option == tableFunction)
        return;
    tableFunction = option;
    inform(this,
           "WARNUNG:\n\nBeim Umschalten zwischen Tisch-Funktionen gehen alle offenen Bestellungen unwiderruflich "
           "verloren. Umsatzstatistiken bleiben dabei unverändert.\n\nBitte alle offenen Bestellungen abschließen !!!",
           settingsTitle, MessageIcon::None);
}

bool ProgramSettingsScreen::saveAppearance()
{
    const AppearanceCheck check =
        checkAppearanceInput({textOf(this, "txtWGTasteWidth"), textOf(this, "txtWGTasteHeight"),
                              textOf(this, "txtArtTasteWidth"), textOf(this, "txtArtTasteHeight"),
                              textOf(this, "txtFontTaste"), textOf(this, "txtFontListe"), textOf(this, "txtFontForm")});
    if (!check.passed()) {
        for (const QString& box : check.wrongBoxes)
            markWrong(findChild<QWidget*>(box));
        inform(this, check.message, settingsTitle, MessageIcon::Warning);
        return false;
    }
    const bool floorPlans = OptionTische[1]->isChecked();
    if (floorPlans != (services.settings.number(setting::TischFunktion) != 0)) {
        if (const int open = openOrdersOfAllRegisters(services.db); open > 0) {
            inform(this,
                   QString("Die Tisch-Funktion kann nicht umgeschaltet werden, solange an den Kassen noch %1 "
                           "Bestellung(en) offen sind.\n\nBitte schließen Sie zuerst alle offenen Bestellungen ab.")
                       .arg(open),
                   settingsTitle, MessageIcon::Warning);
            return false;
        }
    }
    const bool light = OptionFarb[1]->isChecked();
    if (!appearance->saveBound({{setting::Background, QString::number(colourNumber(backgroundColour))},
                                {setting::TischFunktion, floorPlans ? "1" : "0"},
                                {setting::Farbschema, light ? "1" : "0"}}))
        return false;
    filledColour = backgroundColour;
    CopySettingsToConfigTable(services);
    applyAppearance(appearanceOf(services.settings));
    return true;
}

bool ProgramSettingsScreen::saveRegisterData()
{
    if (!registerCard->checkRequiredFields())
        return false;
    const RegisterNumberCheck check = checkRegisterNumber(services, txtKassenID->text());
    if (check.refusal == RegisterNumberRefusal::HeldElsewhere) {
        if (!ask(this, refusalText(check), "Kassennummer", 2))
            return false;
    } else if (check.refusal) {
        markWrong(txtKassenID);
        inform(this, refusalText(check), "Kassennummer", MessageIcon::Warning);
        return false;
    }
    morvel::saveRegisterData(services, {.number = check.number,
                                        .master = {.brand = textOf(this, "txtK_Brand"),
                                                   .model = textOf(this, "txtK_Modell"),
                                                   .serial = txtK_SN->text(),
                                                   .software = textOf(this, "txtK_SW"),
                                                   .softwareVersion = textOf(this, "txtK_SWVersion"),
                                                   .currencyCode = textOf(this, "txtSmCurrency")},
                                        .currency = textOf(this, "txtCurrency"),
                                        .taxonomyVersion = textOf(this, "txtTAXONOMIE")});
    txtKassenID->setText(check.number);
    registerCard->clearMarks();
    return true;
}

void ProgramSettingsScreen::showTerminal(const TerminalMasterData& terminal)
{
    const std::pair<const char*, QString> fields[] = {
        {"txtTerminalID", terminal.terminalId},
        {"txtMarke", terminal.brand},
        {"txtModell", terminal.model},
        {"txtSerial", terminal.serial},
        {"txtKS", terminal.id ? terminal.software : softwareName},
        {"txtKSVersion", terminal.id ? terminal.softwareVersion : softwareVersion}};
    for (const auto& [box, value] : fields)
        findChild<QLineEdit*>(box)->setText(value);
}

bool ProgramSettingsScreen::saveTerminal(TerminalMasterData terminal)
{
    network->saveBound();
    if (!terminals->editor->checkRequiredFields())
        return false;
    terminal.terminalId = textOf(this, "txtTerminalID");
    terminal.brand = textOf(this, "txtMarke");
    terminal.model = textOf(this, "txtModell");
    terminal.serial = textOf(this, "txtSerial");
    terminal.software = textOf(this, "txtKS");
    terminal.softwareVersion = textOf(this, "txtKSVersion");
    if (!saveOpenPeriodTerminal(services.db, services.session.strKassenID, terminal))
        throw Failure("Das Terminal gibt es nicht mehr. Bitte wählen Sie es neu aus.");
    WriteAuswertung(services, (terminal.id ? "Ändern Terminal: " : "Neues Terminal: ") + terminal.terminalId);
    inform(this, "Ihre Daten wurden erfolgreich gespeichert!", settingsTitle);
    return true;
}

bool ProgramSettingsScreen::deleteTerminal(const TerminalMasterData& terminal)
{
    if (!confirm(this, "Achtung!\n\nWollen Sie wirklich das Terminal löschen?", "Terminal löschen...",
                 MessageIcon::Question, cautiousAnswer))
        return false;
    deleteOpenPeriodTerminal(services.db, terminal.id);
    WriteAuswertung(services, "Löschen Terminal: " + textOf(this, "txtTerminalID"));
    return true;
}

bool ProgramSettingsScreen::mayLeave()
{
    return terminals->settleInput();
}

void ProgramSettingsScreen::showTse()
{
    const Settings& settings = services.settings;
    const bool found = !settings.GetINIValue(setting::Folder).trimmed().isEmpty();
    lblTseState->setText(!found                 ? "kein TSE gefunden"
                         : signer.blnTSEAktiv() ? "Die TSE signiert."
                                                : "Die TSE signiert nicht.");
    const std::pair<const char*, QString> values[] = {
        {"lblTSESerial", settings.GetINIValue(setting::TSE_SERIAL)},
        {"lblTSEAlgo", settings.GetINIValue(setting::TSE_SIG_ALGO)},
        {"lblTSEZeitformat", settings.GetINIValue(setting::TSE_ZEITFORMAT)},
        {"lblTSEPublicKey", settings.GetINIValue(setting::TSE_PUBLIC_KEY)},
        {"lblTSEClientID", signer.clientId()},
        {"lblTSEID", QString::number(openPeriodTseId(services.db, settings.GetINIValue(setting::TSE_SERIAL)))}};
    for (const auto& [label, value] : values)
        findChild<QPlainTextEdit*>(label)->setPlainText(value);
}

void ProgramSettingsScreen::checkTse()
{
    if (services.settings.GetINIValue(setting::Folder).trimmed().isEmpty()) {
        if (!ask(this,
                 "Es ist keine TSE eingerichtet.\n\nSoll die Software-TSE dieses Programms eingerichtet werden? Sie "
                 "ist kein zertifiziertes Sicherheitsmodul und in Deutschland für den echten Geschäftsbetrieb nicht "
                 "zulässig.",
                 tseTitle, 2))
            return;
        services.settings.SetINIValue(setting::Folder, softwareTseFolder);
        WriteAuswertung(services, "Einstellungen - Software-TSE einrichten");
    }
    const QString problem = signer.CheckTSEAtStart();
    showTse();
    if (problem.isEmpty())
        inform(this, "Die TSE arbeitet. Alle Vorgänge werden ab sofort signiert.", tseTitle);
    else
        inform(this, "Die TSE arbeitet nicht:\n" + problem, tseTitle, MessageIcon::Warning);
}

} // namespace morvel
