#include "closing/ui/dsfinvk_screen.h"

#include "closing/closing_journal.h"
#include "closing/ui/closing_panel.h"
#include "core/amounts.h"
#include "core/dates.h"
#include "core/text_keys.h"
#include "fiscal/export/dsfinvk_export.h"
#include "fiscal/till.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/look/marks.h"
#include "widgets/office/form_card.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QScopeGuard>

namespace morvel {
namespace {

constexpr const char* screenTitle = "DSFinV-K Export";
constexpr QSize largestPanel(1000, 680);
constexpr int introductionWidth = 560;
constexpr int exportKeyHeight = 56;

} // namespace

DsfinvkScreen::DsfinvkScreen(const Till& till, Devices& devices, QWidget* parent)
    : OfficeScreen("of_frmDSFinVK", screenTitle, parent), till(till),
      picZAbschlag(new ClosingPanel(till, devices, ClosingPlace::Office, this))
{
    setStatus(screenTitle);
    introduction = makeIntroduction();
    picZAbschlag->setMaximumSize(largestPanel);
    auto* page = new QWidget;
    auto* middle = new QHBoxLayout(page);
    middle->setContentsMargins({});
    middle->addWidget(introduction, 1, Qt::AlignVCenter);
    middle->addWidget(picZAbschlag, 1);
    middle->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Expanding)); // lets the page grow
    body()->addWidget(page, 1);

    connect(picZAbschlag, &ClosingPanel::left, this, [this] { showClosingPanel(false); });
    connect(picZAbschlag, &ClosingPanel::periodClosed, this, [this] {
        showClosingPanel(false);
        runAction(window(), [this] { exportSealedPeriods(); });
    });
}

QWidget* DsfinvkScreen::makeIntroduction()
{
    auto* card = new FormCard("frameExport", "Kassendaten für die Finanzverwaltung");
    card->setFixedWidth(introductionWidth);
    card->addNote("lblExportInfo",
                  "Zuerst wird der laufende Zeitraum mit einem Z-Abschlag abgeschlossen. Danach werden "
                  "alle abgeschlossenen Zeiträume in einen Ordner Ihrer Wahl geschrieben.");
    auto* cmdExportAll = new TouchButton("cmdExportAll", "abschließen und exportieren", "export", KeyRole::Primary);
    cmdExportAll->setMinimumHeight(exportKeyHeight);
    onTap(cmdExportAll, this, [this] { askToClose(); });
    card->addRow(cmdExportAll);

    // A failed or cancelled export is repeated from here, without a closing in which nothing happened.
    card->addNote("lblExportAgain", "Bereits abgeschlossene Zeiträume können Sie jederzeit erneut exportieren:");
    txtVonNr = card->addField("von Z-Nr. oder Datum", named<QLineEdit>("txtVonNr"));
    txtBisNr = card->addField("bis Z-Nr. oder Datum", named<QLineEdit>("txtBisNr"));
    auto* cmdExportChosen = new TouchButton("cmdExportChosen", "gewählte exportieren", "export");
    cmdExportChosen->setMinimumHeight(exportKeyHeight);
    onTap(cmdExportChosen, this, [this] { exportChosenPeriods(); });
    card->addRow(cmdExportChosen);

    progress = named<QProgressBar>("ProgressBar1");
    card->addRow(progress);
    progress->hide();
    return card;
}

void DsfinvkScreen::showClosingPanel(bool shown)
{
    introduction->setVisible(!shown);
    picZAbschlag->setVisible(shown);
}

void DsfinvkScreen::askToClose()
{
    if (!confirm(this,
                 "Ein DSFinV-K-Export kann erst nach einem durchgeführten Kassenabschluss (Z-Abschlag) erfolgen."
                 "\n\nAchtung!",
                 "Z-Abschlag..."))
        return;
    picZAbschlag->prepare();
    showClosingPanel(true);
}

void DsfinvkScreen::exportSealedPeriods()
{
    exportInto({});
}

void DsfinvkScreen::exportChosenPeriods()
{
    const std::optional<qint64> first = parseInteger(txtVonNr->text());
    const std::optional<qint64> last = parseInteger(txtBisNr->text());
    if (first || last) {
        if (!first || *first < 1)
            return markWrong(txtVonNr, "Geben Sie die Nummer des ersten Z-Abschlags ein, ab 1.");
        if (!last || *last < *first)
            return markWrong(txtBisNr,
                             "Geben Sie die Nummer des letzten Z-Abschlags ein, nicht kleiner als die erste.");
        return exportInto({*first, *last});
    }
    const std::optional<QDate> firstDay = parseDate(txtVonNr->text());
    const std::optional<QDate> lastDay = parseDate(txtBisNr->text());
    if (!firstDay)
        return markWrong(txtVonNr, "Geben Sie eine Z-Nummer oder ein Datum ein, etwa 31.12.2026.");
    if (!lastDay || *lastDay < *firstDay)
        return markWrong(txtBisNr, "Geben Sie ein Datum ein, nicht vor dem ersten.");
    const std::optional<ClosingRange> made = closingsMadeOn(till.db, *firstDay, *lastDay);
    if (!made)
        return inform(this, "An diesen Tagen wurde kein Z-Abschlag gemacht.", screenTitle, MessageIcon::Warning);
    exportInto(*made);
}

void DsfinvkScreen::exportInto(const ClosingRange& range)
{
    const QString folder = ShowFolderDialog(this, {"Speicherort wählen", till.folder.root(), {}});
    if (folder.isEmpty())
        return inform(this, "Bitte wählen Sie den Speicherort!", screenTitle, MessageIcon::Warning);

    progress->setValue(0);
    progress->show();
    const auto hideProgress = qScopeGuard([this] { progress->hide(); });
    StartDSFinVKExport(
        till, folder,
        [this](int percent) {
            progress->setValue(percent);
            PumpMessages();
        },
        range);
    inform(this,
           till.texts.GetLangText(Text::ExportDoneBeforePath) + " '" + folder + "' " +
               till.texts.GetLangText(Text::ExportDoneAfterPath),
           screenTitle);
}

} // namespace morvel
