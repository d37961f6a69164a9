#include "widgets/office/period_bar.h"

#include "core/clock.h"
#include "core/dates.h"
#include "widgets/controls.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/marks.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLineEdit>

namespace morvel {
namespace {

constexpr int fieldPadding = 24;
constexpr int gap = 6;

/// A blank field gives no bound. False, with the field marked, for a text that is no date.
bool readBound(QLineEdit* field, std::optional<QDateTime>& bound)
{
    clearMark(field);
    const QString text = field->text().trimmed();
    bound = parseDateTime(text);
    if (bound || text.isEmpty())
        return true;
    markWrong(field, "Geben Sie ein Datum ein, etwa 31.12.2026 oder 31.12.2026 18:00.");
    return false;
}

/// As wide as a date and a time in the field's font, which grows with the office.
void fitToDateAndTime(QLineEdit* field)
{
    field->setFixedWidth(field->fontMetrics().horizontalAdvance("00.00.0000 00:00:00") + fieldPadding);
}

} // namespace

PeriodBar::PeriodBar(const Clock& clock, const PeriodOptions& options, QWidget* screen)
    : clock(clock), options(options),
      pbCalendUser2(new DatePanel(options.end, options.calendarOverWindow ? screen->window() : screen))
{
    if (options.calendarOverWindow) // the window outlives the bar
        connect(this, &QObject::destroyed, pbCalendUser2, &QObject::deleteLater);
    setObjectName("pbPeriod");
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred); // wider, the fields would drift apart
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(gap);
    for (int pair = options.firstNumber; pair < options.firstNumber + options.pairs; ++pair) {
        QLineEdit* from = addField(QString("txtUserDatumVon%1").arg(pair), "von");
        QLineEdit* to = addField(QString("txtUserDatumBis%1").arg(pair), "bis");
        row->addWidget(from);
        row->addWidget(to);
        fields.push_back({from, to});
    }
    if (!options.searchKeyName.isEmpty()) {
        auto* searchKey = new TouchButton(options.searchKeyName, {}, "search", KeyRole::Primary);
        searchKey->setToolTip("suchen");
        row->addWidget(searchKey);
        connect(searchKey, &TouchButton::clicked, this, &PeriodBar::searchRequested);
    }
    if (options.startPeriods) {
        const std::vector<Period> start = options.startPeriods(clock.now());
        for (int pair = 0; pair < int(start.size()) && pair < options.pairs; ++pair)
            setPeriod(start[pair], pair);
    }

    connect(pbCalendUser2, &DatePanel::picked, this, [this](const QDateTime& from, const QDateTime& to) {
        setPeriod({from, to}, pickedPair);
        if (this->options.afterPick)
            this->options.afterPick(pickedPair);
        if (this->options.pickSearches && this->options.end == PeriodEnd::StartOfMinute)
            emit searchRequested();
    });
}

QLineEdit* PeriodBar::addField(const QString& name, const QString& hint)
{
    auto* field = named<QLineEdit>(name);
    field->setPlaceholderText(hint);
    field->setCursor(Qt::PointingHandCursor);
    fitToDateAndTime(field);
    field->installEventFilter(this);
    connect(field, &QLineEdit::returnPressed, this, &PeriodBar::searchRequested);
    return field;
}

void PeriodBar::setPeriod(const Period& period, int pair)
{
    fields.at(pair).from->setText(formatDateTime(period.from.value_or(QDateTime())));
    fields.at(pair).to->setText(formatDateTime(period.to.value_or(QDateTime())));
}

std::optional<std::vector<Period>> PeriodBar::periods()
{
    std::vector<Period> all;
    bool sound = true;
    for (const Pair& pair : fields) {
        Period period;
        const bool fromIsSound = readBound(pair.from, period.from);
        const bool toIsSound = readBound(pair.to, period.to);
        if (fromIsSound && toIsSound && options.checkOrder && period.from && period.to && *period.from > *period.to) {
            markWrong(pair.from, "Der Anfang liegt nach dem Ende.");
            markWrong(pair.to);
            sound = false;
        }
        sound = sound && fromIsSound && toIsSound;
        all.push_back(period);
    }
    return sound ? std::optional(all) : std::nullopt;
}

bool PeriodBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        if (auto* field = qobject_cast<QLineEdit*>(watched))
            fitToDateAndTime(field);
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int pair = 0; pair < int(fields.size()); ++pair) {
            if (watched == fields[pair].from || watched == fields[pair].to) {
                pickedPair = pair;
                pbCalendUser2->openAt(clock.now());
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace morvel
