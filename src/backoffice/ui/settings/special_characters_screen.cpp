#include "backoffice/ui/settings/special_characters_screen.h"

#include "core/language.h"
#include "core/services.h"
#include "core/setting_keys.h"
#include "core/text_keys.h"
#include "printing/devices.h"
#include "printing/documents/code_table.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/look/marks.h"

#include <QLineEdit>

namespace morvel {
namespace {

constexpr int longestCharacter = 10;
constexpr int codeDigits = 3;

ListEditorSpec spec()
{
    return {.name = "of_frmSettSondernzeichen",
            .title = "Sonderzeichen",
            .listName = "lvZeichen",
            .editorName = "frameZeichen",
            .newKey = {"cmdZNew", "neu", "plus"},
            .deleteKey = {"cmdZDelete", "löschen", "delete"},
            .saveKeyName = "cmdZSave"};
}

std::vector<ListColumn<SpecialPair>> columns()
{
    using Pair = const SpecialPair&;
    return {{"Nr.", [](Pair pair) { return QString::number(pair.position); }, SortMode::Amount},
            {"Zeichen", &SpecialPair::character, SortMode::Text, 1, Qt::AlignHCenter},
            {"Code", &SpecialPair::code, SortMode::Amount, 1, Qt::AlignHCenter}};
}

} // namespace

SpecialCharactersScreen::SpecialCharactersScreen(const Services& services, Devices& devices, QWidget* parent)
    : ListEditorScreen(spec(), columns(), parent), services(services), devices(devices)
{
    editor->setTitle(" Sonderzeichen ");
    txtNewZ = editor->addField("Zeichen:", makeEntryBox("txtNewZ", longestCharacter));
    txtNewZC = editor->addField("Code (0 bis 255):", makeNumberBox("txtNewZC"));
    txtNewZC->setMaxLength(codeDigits);
    txtNewZ->setAlignment(Qt::AlignCenter);
    txtNewZC->setAlignment(Qt::AlignCenter);

    auto* codeCard = new FormCard("frameASCII", " ASCII - Code ");
    codeCard->addNote("lblASCII", "Ersetzen Sie  die Symbole, die unkorrekt ausdrucken werden. ");
    auto* cmdPrint = new TouchButton("cmdPrint", "ASCII - Code drucken", "print");
    codeCard->addRow(cmdPrint);
    onTap(cmdPrint, this, [this] { printCodeTable(); });
    body()->addWidget(codeCard);
    setStatus(services.texts.GetLangText(Text::SpecialCharactersStatus));
}

std::vector<SpecialPair> SpecialCharactersScreen::readRecords()
{
    return specialPairsOf(receiptPrinterSpecialCharacters(services));
}

void SpecialCharactersScreen::showRecord(const SpecialPair& pair)
{
    txtNewZ->setText(pair.character);
    txtNewZC->setText(pair.code);
}

bool SpecialCharactersScreen::saveRecord(SpecialPair pair)
{
    const std::optional<SpecialPairRefusal> refusal = checkSpecialPair(txtNewZ->text(), txtNewZC->text());
    if (refusal) {
        markWrong(refusal == SpecialPairRefusal::Character ? txtNewZ : txtNewZC);
        inform(this,
               refusal == SpecialPairRefusal::Character
                   ? "Das Zeichen darf nicht leer sein und keinen senkrechten Strich („|“) enthalten."
                   : "Der Code muss eine ganze Zahl von 0 bis 255 sein.",
               "Sonderzeichen", MessageIcon::Warning);
        return false;
    }
    saveSpecialPair(services, opened() ? std::optional(pair.position) : std::nullopt, txtNewZ->text(),
                    txtNewZC->text());
    return true;
}

bool SpecialCharactersScreen::deleteRecord(const SpecialPair& pair)
{
    if (!confirm(this, services.texts.GetLangText(Text::DeleteCharacterQuestion),
                 services.texts.GetLangText(Text::DeleteCharacterTitle), MessageIcon::Question, cautiousAnswer))
        return false;
    deleteSpecialPair(services, pair.position);
    return true;
}

void SpecialCharactersScreen::printCodeTable()
{
    const Settings& settings = services.settings;
    const QString printer = settings.GetINIValue(setting::BonPrinter).trimmed();
    const QByteArray job = codeTable(settings.number(setting::ZCodestart, 32), settings.number(setting::ZCodeend, 250));
    if (printer.isEmpty() || !devices.WriteRawPrintJob(printer, job).taken())
        inform(this, services.texts.GetLangText(Text::CodeTablePrinterUnknown), "Sonderzeichen", MessageIcon::Warning);
}

} // namespace morvel
