#include "widgets/office/report_screen.h"

#include "core/dates.h"
#include "core/services.h"
#include "widgets/controls.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/dialogs/hourglass.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/look/marks.h"

#include <QDir>
#include <QEvent>
#include <QLineEdit>

namespace morvel {
namespace {

constexpr int fieldPadding = 24;

/// A blank field gives no bound. False, with the field marked, for a text that is no date.
bool readBound(QLineEdit* field, std::optional<QDateTime>& bound)
{
    clearMark(field);
    const QString text = field->text().trimmed();
    bound = parseDateTime(text);
    if (bound || text.isEmpty())
        return true;
    markWrong(field);
    return false;
}

} // namespace

ReportScreen::ReportScreen(const Services& services, const QString& name, const QString& title, QWidget* parent)
    : OfficeScreen(name, title, parent), services(services)
{
}

QLineEdit* ReportScreen::addPeriodField(const QString& name, const QString& hint)
{
    auto* field = named<QLineEdit>(name);
    field->setPlaceholderText(hint);
    field->setCursor(Qt::PointingHandCursor);
    field->setFixedWidth(field->fontMetrics().horizontalAdvance("00.00.0000 00:00:00") + fieldPadding);
    field->installEventFilter(this);
    connect(field, &QLineEdit::returnPressed, this, [this] { runAction(this, [this] { search(); }); });
    addTool(field);
    return field;
}

void ReportScreen::addPeriodFields(const QString& searchKeyName, PeriodEnd end)
{
    addPeriodBar({.searchKeyName = searchKeyName, .end = end, .pickSearches = end == PeriodEnd::StartOfMinute});
}

void ReportScreen::addPeriodBar(const PeriodOptions& options)
{
    checkOrder = options.checkOrder;
    txtUserDatumVon1 = addPeriodField("txtUserDatumVon1", "von");
    txtUserDatumBis1 = addPeriodField("txtUserDatumBis1", "bis");
    auto* searchKey = new TouchButton(options.searchKeyName, {}, "search", KeyRole::Primary);
    searchKey->setToolTip("suchen");
    addTool(searchKey);
    onTap(searchKey, this, [this] { search(); });

    pbCalendUser2 = new DatePanel(options.end, this);
    connect(pbCalendUser2, &DatePanel::picked, this, [this, options](const QDateTime& from, const QDateTime& to) {
        setPeriod({from, to});
        runAction(this, [&] {
            if (options.afterPick)
                options.afterPick(0);
            if (options.pickSearches)
                search();
        });
    });
}

Period ReportScreen::sinceYesterday() const
{
    const QDateTime now = services.clock.now();
    return {now.date().addDays(-1).startOfDay(), now};
}

void ReportScreen::setPeriod(const Period& period)
{
    txtUserDatumVon1->setText(formatDateTime(period.from));
    txtUserDatumBis1->setText(formatDateTime(period.to));
}

std::optional<Period> ReportScreen::enteredPeriod()
{
    Period period;
    const bool fromIsSound = readBound(txtUserDatumVon1, period.from);
    const bool toIsSound = readBound(txtUserDatumBis1, period.to);
    if (!fromIsSound || !toIsSound)
        return std::nullopt;
    if (checkOrder && period.from && period.to && *period.from > *period.to) {
        markWrong(txtUserDatumVon1);
        markWrong(txtUserDatumBis1);
        return std::nullopt;
    }
    return period;
}

void ReportScreen::search()
{
    const std::optional<Period> period = enteredPeriod();
    if (!period)
        return;
    withHourglass([&] { fill(*period); });
}

void ReportScreen::exportCsv(const ExportTexts& texts, const std::function<void(const QString& path)>& write)
{
    // The proposed name brings the extension, so that the dialog's question about overwriting is about the real file.
    const QString proposed = QDir(services.folder.root()).filePath(texts.fileName + ".csv");
    const QString path = ShowSaveFileDialog(this, {"Ausgabedatei wählen", proposed, "csv (*.csv)"});
    if (path.isEmpty())
        return;
    write(path);
    inform(this, texts.beforePath + " '" + path + "' " + texts.afterPath, "Export");
}

bool ReportScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && (watched == txtUserDatumVon1 || watched == txtUserDatumBis1))
        pbCalendUser2->openAt(services.clock.now());
    return OfficeScreen::eventFilter(watched, event);
}

} // namespace morvel
