#include "backoffice/ui/exchange/csv_order.h"

#include "core/language.h"
#include "core/text_keys.h"
#include "widgets/controls.h"
#include "widgets/dialogs/prompt_parts.h"
#include "widgets/keys/touch_button.h"
#include "widgets/lists/touch_list.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace morvel {
namespace {

/// The combos' captions, in the order of `ImportField`, and where each stands in the frame's two rows.
struct MappingPlace {
    const char* caption;
    int row;
    int column;
};
constexpr std::array<MappingPlace, 5> places{{
    {"PLU:", 0, 0},
    {"Artikelname:", 1, 0},
    {"VK-Preis:", 0, 1},
    {"HH-Preis:", 1, 1},
    {"MwSt.: ", 0, 2},
}};

} // namespace

CsvOrderOverlay::CsvOrderOverlay(const Language& texts, QWidget* host)
    : Overlay("of_frmCSVOrder", host), texts(texts), chbKopf(named<QCheckBox>("chbKopf", "Keine Kopfzeile")),
      lblResult(makeLabel("lblResult")),
      cmdImport(new TouchButton("cmdImport", "importieren", "check", KeyRole::Primary))
{
    setTitle("Artikel importieren - Felder zuordnen");
    setCardSize({1000, 700});
    ListView1 = new TouchList("ListView1");
    body()->addWidget(ListView1, 1);
    body()->addLayout(makeMappingFrame());
    body()->addLayout(answerKeys(this, "cmdCancel", cmdImport));
    connect(cmdImport, &TouchButton::clicked, this, [this] {
        dismiss();
        emit mapped();
    });
}

QLayout* CsvOrderOverlay::makeMappingFrame()
{
    auto* row = new QHBoxLayout;
    auto* frame = named<QGroupBox>("fraFelder", " Wählen Sie die Feldernummer, die folgenden Daten entspricht  ");
    auto* grid = new QGridLayout(frame);
    for (std::size_t i = 0; i < places.size(); ++i) {
        comboFeld[i] = makeTouchCombo(indexedName("comboFeld", int(i)));
        grid->addWidget(makeLabel(indexedName("lblFeld", int(i)), places[i].caption), places[i].row,
                        places[i].column * 2);
        grid->addWidget(comboFeld[i], places[i].row, places[i].column * 2 + 1);
    }
    chbKopf->setChecked(true);
    grid->addWidget(chbKopf, 0, 6);
    row->addWidget(frame, 1);
    lblResult->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(lblResult);
    return row;
}

void CsvOrderOverlay::showPreview(const CsvPreview& preview)
{
    shown = preview;
    std::vector<ListColumn<QStringList>> columns;
    for (int i = 0; i < preview.columns; ++i)
        columns.push_back({QString::number(i + 1), [i](const QStringList& fields) { return fields.value(i); }});
    auto* list = new RowList<QStringList>("ListView1", std::move(columns));
    // Only the first rows are listed, so that a long file neither freezes the screen nor fills the memory twice.
    const std::size_t listed = std::min(preview.rows.size(), std::size_t(previewRows));
    list->setRows({preview.rows.begin(), preview.rows.begin() + std::ptrdiff_t(listed)});
    body()->replaceWidget(ListView1, list);
    delete ListView1;
    ListView1 = list;

    for (std::size_t i = 0; i < comboFeld.size(); ++i) {
        QComboBox* combo = comboFeld[i];
        combo->clear();
        combo->addItem(" ---- ", 0);
        for (int number = 1; number <= preview.columns; ++number)
            combo->addItem(QString::number(number), number);
        const int chosen = defaultField(ImportField(i), preview.columns);
        combo->setCurrentIndex(chosen > 0 ? chosen : -1);
    }
    lblResult->setText(
        texts.GetLangText(Text::ImportFileContains) + " \r\n" + QString::number(preview.columns) + " " +
        texts.GetLangText(Text::ImportFileColumns) + "\r\n" + QString::number(preview.lines) + " " +
        texts.GetLangText(Text::ImportFileLines) +
        (listed < preview.rows.size() ? QString("\r\ndavon gezeigt: %1\r\nübernommen: alle").arg(listed) : QString()));
    open();
}

CsvMapping CsvOrderOverlay::mapping() const
{
    CsvMapping chosen{.skipHeader = chbKopf->isChecked()};
    for (std::size_t i = 0; i < comboFeld.size(); ++i)
        chosen.fields[i] = comboFeld[i]->currentData().toInt(); // nothing chosen reads as 0
    return chosen;
}

QString CsvOrderOverlay::statusText() const
{
    return QString::number(shown.columns) + " " + texts.GetLangText(Text::ImportFileColumns) + "   " +
           QString::number(shown.lines) + " " + texts.GetLangText(Text::ImportFileLines);
}

} // namespace morvel
