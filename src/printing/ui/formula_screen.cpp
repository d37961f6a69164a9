#include "printing/ui/formula_screen.h"

#include "core/services.h"
#include "core/setting_keys.h"
#include "core/text_keys.h"
#include "printing/documents/sample_receipt.h"
#include "printing/layout_settings.h"
#include "printing/printer_commands.h"
#include "printing/profile_file.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/look/marks.h"
#include "widgets/office/form_card.h"
#include "widgets/translate_form.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace morvel {
namespace {

constexpr const char* title = " Kelvora Morvel ::: Bon-Einstellungen";
constexpr const char* savedMessage = "Ihre Änderungen wurden erfolgreich gespeichert!";
constexpr int widthBoxWidth = 48;
constexpr int suffixListWidth = 56;
constexpr int fieldListWidth = 96;

QComboBox* makeEditableList(const QString& name, const QStringList& entries, int width)
{
    auto* list = named<QComboBox>(name);
    list->setEditable(true);
    list->addItems(entries);
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(1);
    list->setMinimumWidth(width);
    list->setInsertPolicy(QComboBox::NoInsert);
    return list;
}

void showText(QComboBox* list, const QString& text)
{
    list->setCurrentIndex(list->findText(text));
    list->setEditText(text);
}

} // namespace

FormulaScreen::FormulaScreen(const Services& services, Devices& devices, QWidget* parent)
    : OfficeScreen("of_frmBonSettings", {}, parent), services(services), devices(devices),
      txtFont(makeNumberBox("txtFont")), cmbStandardBon(named<QComboBox>("cmbStandardBon")),
      txtBontest(named<QPlainTextEdit>("txtBontest"))
{
    cmdBonFormul = addSaveKey("cmdBonFormul", [this] { save(); });
    cmdBonFormul->setText("speichern");
    addKey({"cmdTestprint", "Testdruck", "print"}, [this] { testPrint(); });
    addKey({"cmdLoad", "Vorlage laden", "document"}, [this] { loadPreset(); });
    addKey({"cmdCancel", "gespeicherte Vorlage", "undo"}, [this] { loadSavedPreset(); });
    addKey({"cmdlBonCancel1", "schließen", "close"}, [this] { closeScreen(); });

    body()->addWidget(makeHeading("lblTitle", title));
    auto* frames = new QHBoxLayout;
    frames->addWidget(makeRows("frameOne", "Einzelartikel ", 0, cellsOfOne));
    frames->addWidget(makeRows("frameMany", "Mehrzahl von Artikeln ", cellsOfOne, cellsOfMany));
    frames->addStretch();
    body()->addLayout(frames);

    auto* lower = new QHBoxLayout;
    auto* settingsCard = new FormCard("frameFont", "Schrift");
    settingsCard->addField("Standart-Schrift:", txtFont);
    settingsCard->addField("Standart Boneinstellungen:", cmbStandardBon);
    lower->addWidget(settingsCard);
    txtBontest->setReadOnly(true);
    txtBontest->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtBontest->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    lower->addWidget(txtBontest, 1);
    body()->addLayout(lower, 1);

    setStatus(services.texts.GetLangText(Text::LayoutStatus), " ");
    TranslateForm(this, services.texts);
}

QWidget* FormulaScreen::makeRows(const QString& name, const QString& caption, int firstRow, int count)
{
    auto* card = new FormCard(name, caption);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    const int columns = count / cellsPerRow;
    for (int column = 0; column < columns; ++column) {
        grid->addWidget(
            makeLabel(QString("lblZeile%1_%2").arg(firstRow).arg(column + 1), QString("Zeile %1").arg(column + 1)), 0,
            column * 4);
        for (int line = 0; line < cellsPerRow; ++line) {
            const int place = firstRow + column * cellsPerRow + line;
            const QString number = QString::number(place + 1);
            Row& row = rows[place];
            row.field = makeEditableList("cmbBon" + number, {" ", "PLU", "Artikel", "Preis", "MwSt.", "Menge", "Summe"},
                                         fieldListWidth);
            row.width = makeNumberBox("txtBonSymb" + number);
            row.width->setFixedWidth(widthBoxWidth);
            row.suffix = makeEditableList("cmbZ" + number, {"", "x", "+", "-", "|", "=", "%", ":"}, suffixListWidth);
            grid->addWidget(row.field, line + 1, column * 4);
            grid->addWidget(row.width, line + 1, column * 4 + 1);
            grid->addWidget(row.suffix, line + 1, column * 4 + 2);
        }
        if (column + 1 < columns)
            grid->setColumnMinimumWidth(column * 4 + 3, 12);
    }
    card->addRow(grid);
    return card;
}

void FormulaScreen::load()
{
    fillPresets(services.settings.GetINIValue(setting::Settingsname));
    showFormulas(storedFormulas(services.settings));
    txtFont->setText(services.settings.GetINIValue(setting::BonInhaltFont));
    clearMark(txtFont);
}

void FormulaScreen::fillPresets(const QString& selected)
{
    cmbStandardBon->clear();
    cmbStandardBon->addItems(formulaPresets(services.folder).names());
    cmbStandardBon->setCurrentIndex(cmbStandardBon->findText(selected, Qt::MatchFixedString | Qt::MatchCaseSensitive));
}

void FormulaScreen::showFormulas(const ItemFormulas& formulas)
{
    FormulaRows shown = typedRows();
    fillFormulaRows(shown, formulas);
    for (int place = 0; place < formulaRowCount; ++place) {
        showText(rows[place].field, shown[place].field);
        rows[place].width->setText(shown[place].width);
        showText(rows[place].suffix, shown[place].suffix);
        clearMark(rows[place].width);
        clearMark(rows[place].field);
        clearMark(rows[place].suffix);
    }
    if (const std::optional<ItemFormulas> complete = formulasOf(shown))
        txtBontest->setPlainText(ShowBonInhaltPreview(*complete, PreviewRule::Dashes));
}

FormulaRows FormulaScreen::typedRows() const
{
    FormulaRows typed;
    for (int place = 0; place < formulaRowCount; ++place)
        typed[place] = {rows[place].field->currentText(), rows[place].width->text(), rows[place].suffix->currentText()};
    return typed;
}

void FormulaScreen::loadPreset()
{
    for (Row& row : rows) {
        showText(row.field, "");
        row.width->clear();
        showText(row.suffix, "");
    }
    showFormulas(presetFormulas(formulaPresets(services.folder), cmbStandardBon->currentText()));
    txtFont->setText(services.settings.GetINIValue(setting::BonInhaltFont));
}

void FormulaScreen::loadSavedPreset()
{
    const QString saved = services.settings.GetINIValue(setting::Settingsname);
    fillPresets(saved);
    if (!saved.isEmpty())
        showFormulas(presetFormulas(formulaPresets(services.folder), saved));
}

void FormulaScreen::save()
{
    const FormulaRows typed = typedRows();
    bool complete = true;
    const auto check = [&](bool right, QWidget* box, const QString& why) {
        if (!right)
            markWrong(box, why);
        complete = complete && right;
    };
    for (int place = 0; place < formulaRowCount; ++place) {
        check(formulaWidth(typed[place]).has_value(), rows[place].width,
              "Geben Sie eine Breite von 0 bis " + QString::number(widestCell) + " ein.");
        check(fitsAGroup(typed[place].field), rows[place].field, "Klammern sind hier nicht möglich.");
        check(fitsAGroup(typed[place].suffix), rows[place].suffix, "Klammern sind hier nicht möglich.");
    }
    check(isPrintModeText(txtFont->text()), txtFont, "Geben Sie eine Zahl von 0 bis 255 ein.");
    if (!complete)
        return;

    saveFormulas(services, cmbStandardBon->currentText(), *formulasOf(typed), txtFont->text());
    inform(this, savedMessage, title);
    load();
    emit saved();
}

void FormulaScreen::testPrint()
{
    const QString printer = services.settings.GetINIValue(setting::BonPrinter).trimmed();
    if (printer.isEmpty())
        return inform(this, services.texts.GetLangText(Text::TestPrinterMissing), title, MessageIcon::Warning);
    const SampleReceipt sample{.body = txtBontest->toPlainText().replace("\n", "\r\n"),
                               .bodyModeShown = parseByte(txtFont->text().trimmed()).value_or(0)};
    if (PrintSampleReceipt(services, devices, printer, sample).refused())
        inform(this, services.texts.GetLangText(Text::TestPrinterUnknown), title, MessageIcon::Warning);
}

} // namespace morvel
