#include "vouchers_customers/ui/voucher_templates_screen.h"

#include "core/amounts.h"
#include "core/dates.h"
#include "core/records/staff.h"
#include "core/services.h"
#include "vouchers_customers/ui/voucher_texts.h"
#include "widgets/controls.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/input/day_prompt.h"
#include "widgets/keys/touch_button.h"
#include "widgets/lists/combos.h"
#include "widgets/look/marks.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace morvel {
namespace {

ListEditorSpec spec()
{
    return {.name = "of_frmGutscheinSett",
            .listName = "LvVorlage",
            .editorName = "FrameVorlage",
            .newKey = {"cmdGSNew", "neue Vorlage", "plus"},
            .deleteKey = {"cmdGSdelete", "Vorlage löschen", "delete"},
            .saveKeyName = "cmdGSVorlageSave",
            .editorAbove = true};
}

QString validityOf(bool unlimited, const QString& first, const QString& last)
{
    return unlimited ? QString(unlimitedValidity) : validityText(first, last);
}

std::vector<ListColumn<ListedTemplate>> columns()
{
    using Row = const ListedTemplate&;
    return {{"", [](Row row) { return QString::number(row.id); }, SortMode::Amount},
            {"Vorlage", [](Row row) { return QString::number(row.number); }, SortMode::Amount},
            {"Betrag", [](Row row) { return row.price == 0 ? QString("manuell") : formatAmount(row.price); },
             SortMode::Amount, 0, Qt::AlignCenter},
            {"Gültigkeit", [](Row row) { return validityOf(row.unlimited, row.validFrom, row.validUntil); },
             SortMode::Text, 1},
            {"Aktuell", [](Row row) { return validityOf(row.templateUnlimited, row.templateFrom, row.templateUntil); },
             SortMode::Text, 1},
            {"Bediener", &ListedTemplate::operatorName},
            {"", [](Row row) { return row.needsCustomer ? QString("personalisiert") : QString(); }}};
}

QLineEdit* makeDayBox(const QString& name, QObject* filter)
{
    QLineEdit* box = makeEntryBox(name, 10);
    box->setPlaceholderText("TT.MM.JJJJ");
    box->setCursor(Qt::PointingHandCursor);
    box->installEventFilter(filter);
    return box;
}

QHBoxLayout* dayRow(QCheckBox* unlimited, QLineEdit* first, QLineEdit* last)
{
    auto* row = new QHBoxLayout;
    row->addWidget(unlimited, 1);
    row->addWidget(first);
    row->addWidget(makeLabel("lblBis" + last->objectName(), "bis"));
    row->addWidget(last);
    for (QLineEdit* box : {first, last})
        QObject::connect(unlimited, &QCheckBox::toggled, box, &QWidget::setDisabled);
    return row;
}

} // namespace

VoucherTemplatesScreen::VoucherTemplatesScreen(const Services& services, QWidget* parent)
    : ListEditorScreen(spec(), columns(), parent), services(services), txtGSNr(makeEntryBox("txtGSNr")),
      cmbPersonal(named<QComboBox>("cmbPersonal")),
      CheckGSPersonal(named<QCheckBox>("CheckGSPersonal", " personalisierter Gutschein (Kundendaten notwendig)")),
      txtGSPrice(makeNumberBox("txtGSPrice")),
      CheckGSPrice(named<QCheckBox>("CheckGSPrice", "manuelle Eingabe des Gutscheinbetrages")),
      CheckGSdauer(named<QCheckBox>("CheckGSdauer", " Gültigkeit unbegrenzt        oder Gutschen gültig (von/bis)")),
      txtDatumVon(makeDayBox("txtDatumVon", this)), txtDatumBis(makeDayBox("txtDatumBis", this)),
      CheckVorlageValidate(named<QCheckBox>("CheckVorlageValidate",
                                            " Vorlage gültig unbegrenzt                  oder gültig (von/bis)")),
      txtDatumVon1(makeDayBox("txtDatumVon1", this)), txtDatumBis1(makeDayBox("txtDatumBis1", this)),
      txtGSText(makeTextArea("txtGSText", 2, 255)), pbCalendUser(new DayPrompt("pbCalendUser", "MonthView1", this))
{
    addKey({"cmdGSKopieSave", "Vorlage als Kopie speichern", "document"}, [this] { saveCopy(); });
    txtGSNr->setReadOnly(true);
    auto* cmdKNrGenerator = new TouchButton("cmdKNrGenerator", {}, "refresh");
    cmdKNrGenerator->setToolTip("Nummer generieren");
    onTap(cmdKNrGenerator, this, [this] {
        txtGSNr->setText(QString::number(GetNextGutscheinVorlageNr(this->services)));
        txtGSPrice->setFocus();
    });
    auto* numberRow = new QHBoxLayout;
    numberRow->addWidget(txtGSNr, 1);
    numberRow->addWidget(cmdKNrGenerator);
    numberRow->addWidget(makeLabel("lblPersonal", "Gutschein erlaubt für"));
    numberRow->addWidget(cmbPersonal, 1);
    auto* priceRow = new QHBoxLayout;
    priceRow->addWidget(txtGSPrice);
    priceRow->addWidget(CheckGSPrice, 1);

    editor->addField("Vorlagenummer:", new QWidget)->setLayout(numberRow);
    editor->addField("Gutscheinbetrag:", new QWidget)->setLayout(priceRow);
    editor->addRow(CheckGSPersonal);
    editor->addRow(dayRow(CheckGSdauer, txtDatumVon, txtDatumBis));
    editor->addRow(dayRow(CheckVorlageValidate, txtDatumVon1, txtDatumBis1));
    editor->addField("Gutschein-Text:", txtGSText);
    list->setSortable(true);
    list->setColumnHidden(0, true);
    connect(CheckGSPrice, &QCheckBox::toggled, txtGSPrice, &QWidget::setDisabled);
}

void VoucherTemplatesScreen::load()
{
    fillCombo(cmbPersonal,
              comboEntries(activeOperators(services.db), &Operator::id,
                           [](const Operator& person) { return person.name + " - " + QString::number(person.id); }),
              "  --   alle   --");
    setStatus("Gutschein - Vorlage", " ");
    ListEditorScreen::load();
}

std::vector<ListedTemplate> VoucherTemplatesScreen::readRecords()
{
    std::vector<ListedTemplate> rows;
    for (const VoucherTemplate& stored : allVoucherTemplates(services.db)) {
        const QString name = stored.personalId == 0
                                 ? QString("Alle")
                                 : GetPersonalName(services.db, stored.personalId, NameForm::UserName);
        rows.push_back({stored, name});
    }
    return rows;
}

void VoucherTemplatesScreen::showRecord(const ListedTemplate& shown)
{
    const bool isNew = !opened();
    txtGSNr->setText(isNew ? QString() : QString::number(shown.number));
    txtGSPrice->setText(shown.price == 0 ? QString() : formatAmount(shown.price));
    CheckGSPrice->setChecked(!isNew && shown.price == 0);
    CheckGSdauer->setChecked(!isNew && shown.unlimited);
    txtDatumVon->setText(shown.unlimited ? QString() : shown.validFrom);
    txtDatumBis->setText(shown.unlimited ? QString() : shown.validUntil);
    CheckVorlageValidate->setChecked(!isNew && shown.templateUnlimited);
    txtDatumVon1->setText(shown.templateUnlimited ? QString() : shown.templateFrom);
    txtDatumBis1->setText(shown.templateUnlimited ? QString() : shown.templateUntil);
    selectId(cmbPersonal, shown.personalId);
    CheckGSPersonal->setChecked(shown.needsCustomer);
    txtGSText->setPlainText(shown.text);
    for (QWidget* box : {txtDatumVon, txtDatumBis, txtDatumVon1, txtDatumBis1, txtGSPrice})
        clearMark(box);
}

void VoucherTemplatesScreen::newPressed()
{
    ListEditorScreen::newPressed();
    txtGSNr->setText(QString::number(GetNextGutscheinVorlageNr(services)));
}

bool VoucherTemplatesScreen::readDays(QLineEdit* first, QLineEdit* last)
{
    bool readable = true;
    std::optional<QDate> days[2];
    int index = 0;
    for (QLineEdit* box : {first, last}) {
        clearMark(box);
        const QString text = box->text().trimmed();
        if (!text.isEmpty()) {
            days[index] = parseDate(text);
            if (!days[index]) {
                markWrong(box);
                readable = false;
            } else {
                box->setText(formatDate(*days[index]));
            }
        }
        ++index;
    }
    if (readable && days[0] && days[1] && *days[0] > *days[1]) {
        markWrong(first);
        markWrong(last);
        return false;
    }
    return readable;
}

std::optional<VoucherTemplate> VoucherTemplatesScreen::entered()
{
    const std::optional<qint64> number = parseInteger(txtGSNr->text());
    if (!number) {
        inform(this, "Setzen Sie die Vorlagenummer ein!", "Gutschein - Vorlage");
        return std::nullopt;
    }
    VoucherTemplate edited{.number = *number};
    if (!CheckGSPrice->isChecked()) {
        const std::optional<double> price = parseAmount(txtGSPrice->text());
        if (!price) {
            markWrong(txtGSPrice);
            inform(this, "Korrigieren Sie Gutscheinbetrag", "Gutschein - Vorlage");
            return std::nullopt;
        }
        edited.price = roundTo(*price, 2);
    }
    const bool voucherDays = CheckGSdauer->isChecked() || readDays(txtDatumVon, txtDatumBis);
    const bool templateDays = CheckVorlageValidate->isChecked() || readDays(txtDatumVon1, txtDatumBis1);
    if (!voucherDays || !templateDays)
        return std::nullopt;
    const auto setDays = [](bool ticked, QLineEdit* first, QLineEdit* last, bool& unlimited, QString& from,
                            QString& until) {
        unlimited = ticked || (first->text().trimmed().isEmpty() && last->text().trimmed().isEmpty());
        from = unlimited ? QString() : first->text().trimmed();
        until = unlimited ? QString() : last->text().trimmed();
    };
    setDays(CheckGSdauer->isChecked(), txtDatumVon, txtDatumBis, edited.unlimited, edited.validFrom, edited.validUntil);
    setDays(CheckVorlageValidate->isChecked(), txtDatumVon1, txtDatumBis1, edited.templateUnlimited,
            edited.templateFrom, edited.templateUntil);
    edited.text = txtGSText->toPlainText();
    edited.personalId = currentId(cmbPersonal);
    edited.needsCustomer = CheckGSPersonal->isChecked();
    return edited;
}

bool VoucherTemplatesScreen::saveRecord(ListedTemplate edited)
{
    std::optional<VoucherTemplate> typed = entered();
    if (!typed)
        return false;
    typed->id = edited.id;
    saveVoucherTemplate(services, *typed, typed->number);
    return true;
}

void VoucherTemplatesScreen::saveCopy()
{
    std::optional<VoucherTemplate> typed = entered();
    if (!typed)
        return;
    const qint64 shownNumber = typed->number;
    typed->id = 0;
    typed->number = GetNextGutscheinVorlageNr(services);
    saveVoucherTemplate(services, *typed, shownNumber);
    load();
}

bool VoucherTemplatesScreen::deleteRecord(const ListedTemplate& shown)
{
    if (!confirm(this, "Achtung!\n\nWollen Sie wirklich Gutscheinvorlage löschen?", "Gutscheinvorlage löschen...",
                 MessageIcon::Warning, cautiousAnswer))
        return false;
    deleteVoucherTemplate(services.db, shown.id);
    return true;
}

bool VoucherTemplatesScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        for (QLineEdit* box : {txtDatumVon, txtDatumBis, txtDatumVon1, txtDatumBis1}) {
            if (watched == box && box->isEnabled())
                pbCalendUser->pickFor(box, services.clock.now().date());
        }
    }
    return ListEditorScreen::eventFilter(watched, event);
}

} // namespace morvel
