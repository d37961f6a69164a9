#include "register/order_entry/ui/functions/reservation_panel.h"

#include "core/dates.h"
#include "core/records/table_names.h"
#include "core/services.h"
#include "core/text_keys.h"
#include "register/order_entry/reservations.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/input/day_prompt.h"
#include "widgets/input/popup_keyboard.h"
#include "widgets/keys/touch_button.h"
#include "widgets/lists/combos.h"
#include "widgets/look/marks.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace morvel {
namespace {

constexpr int boxHeight = 42;
constexpr int keyHeight = 44;

QString tableCaption(Id table)
{
    return QString("Tisch %1").arg(table);
}

/// No time, then every half hour of the day.
QComboBox* makeTimeCombo(const QString& name)
{
    auto* combo = named<QComboBox>(name);
    combo->addItem({});
    combo->addItems(halfHoursOfDay());
    return combo;
}

/// A box under its caption, with the key that fills it.
QLayout* field(const QString& caption, QWidget* box, TouchButton* key = nullptr)
{
    box->setMinimumHeight(boxHeight);
    box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto* layout = new QGridLayout;
    layout->setSpacing(3);
    layout->setColumnStretch(0, 1);
    layout->addWidget(makeLabel({}, caption), 0, 0);
    layout->addWidget(box, 1, 0);
    if (key)
        layout->addWidget(key, 1, 1);
    return layout;
}

std::vector<ListColumn<OpenTable>> reservationColumns(const Language& texts)
{
    const auto number = [](const OpenTable& row) { return row.id == 0 ? QString() : QString::number(row.id); };
    const auto table = [](const OpenTable& row) { return row.id == 0 ? QString() : tableCaption(row.table); };
    return {{"", number},
            {texts.GetLangText(Text::ReservationColumnTable), table},
            {"Datum", formatReservationStart},
            {"Name", &OpenTable::reservedFor, SortMode::Text, 1}};
}

} // namespace

ReservationPanel::ReservationPanel(const Services& services, QWidget* screen)
    : services(services), ComboTischReserv(named<QComboBox>("ComboTischReserv")),
      txtReservierungDate(named<QLineEdit>("txtReservierungDate")),
      imgCalender(new TouchButton("imgCalender", {}, "calendar")),
      ComboReservierenVon(makeTimeCombo("ComboReservierenVon")),
      ComboReservierenBis(makeTimeCombo("ComboReservierenBis")), txtReservName(named<QLineEdit>("txtReservName")),
      imgKunden(new TouchButton("imgKunden", {}, "user")),
      LvTischReserve(new RowList<OpenTable>("LvTischReserve", reservationColumns(services.texts)))
{
    setObjectName("pbF1");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(8);
    column->addWidget(makeForm());
    column->addLayout(makeList(), 1);
    auto* calendar = new DayPrompt("pbReservKalender", "MonthView1", screen);
    connect(imgCalender, &TouchButton::clicked, this,
            [this, calendar] { calendar->pickFor(txtReservierungDate, this->services.clock.now().date()); });

    connect(imgKunden, &TouchButton::clicked, this, [this] {
        emit customerRequested([this](const QString& name, Id customer) {
            txtReservName->setText(name);
            customerId = customer;
        });
    });
}

QWidget* ReservationPanel::makeForm()
{
    auto* frameTischReserv = named<QWidget>("frameTischReserv");
    auto* form = new QGridLayout(frameTischReserv);
    form->setContentsMargins({});
    form->setSpacing(6);
    for (int column = 0; column < 4; ++column)
        form->setColumnStretch(column, 1);
    form->addWidget(makeHeading("lblTischReserv", " Tisch reservieren "), 0, 0, 1, 4);
    // The boxes to type into come first, where the keyboard leaves them in view on a small screen.
    form->addLayout(field("auf Name:", txtReservName, imgKunden), 1, 0, 1, 2);
    form->addLayout(field("am:", txtReservierungDate, imgCalender), 1, 2, 1, 2);
    form->addLayout(field("Tisch:", ComboTischReserv), 2, 0);
    form->addLayout(field("von:", ComboReservierenVon), 2, 1);
    form->addLayout(field("bis:", ComboReservierenBis), 2, 2);
    txtReservierungDate->setPlaceholderText("heute");

    auto* cmdReservieren = new TouchButton("cmdReservieren", "reservieren", "check", KeyRole::Confirm);
    cmdReservieren->setMinimumHeight(keyHeight);
    form->addWidget(cmdReservieren, 2, 3, Qt::AlignBottom);
    onTap(cmdReservieren, this, [this] { save(); });
    return frameTischReserv;
}

QLayout* ReservationPanel::makeList()
{
    auto* cmdReservDelete = new TouchButton("cmdReservDelete", "Reservierung löschen", "delete", KeyRole::Danger);
    cmdReservDelete->setMinimumHeight(keyHeight);
    onTap(cmdReservDelete, this, [this] { deleteSelected(); });
    auto* keys = new QHBoxLayout;
    keys->addWidget(PopupKeyboard::addTo(this));
    keys->addStretch(1);
    keys->addWidget(cmdReservDelete);
    auto* column = new QVBoxLayout;
    column->addWidget(LvTischReserve, 1);
    column->addLayout(keys);
    return column;
}

void ReservationPanel::reset()
{
    clearForm();
    txtReservierungDate->setText(formatDate(services.clock.now().date()));
}

void ReservationPanel::clearForm()
{
    customerId = 0;
    txtReservName->clear();
    txtReservierungDate->clear();
    for (QComboBox* combo : {ComboTischReserv, ComboReservierenVon, ComboReservierenBis})
        combo->setCurrentIndex(0);
    clearMark(txtReservierungDate);
    clearMark(ComboReservierenVon);
}

void ReservationPanel::rebuild()
{
    std::vector<ComboEntry> tables;
    for (Id table = 1, last = numberedTableCount(services.settings); table <= last; ++table)
        tables.push_back({table, tableCaption(table)});
    fillCombo(ComboTischReserv, tables);
    ListReservierungen();
}

void ReservationPanel::save()
{
    const std::optional<QTime> from = parseTime(ComboReservierenVon->currentText());
    if (!from)
        return markMissing(ComboReservierenVon);
    const QString dayText = txtReservierungDate->text().trimmed();
    const std::optional<QDate> day = dayText.isEmpty() ? services.clock.now().date() : parseDate(dayText);
    if (!day)
        return markMissing(txtReservierungDate);

    SaveReservierung(services, {currentId(ComboTischReserv), *day, *from, parseTime(ComboReservierenBis->currentText()),
                                txtReservName->text(), customerId});
    clearForm();
    ListReservierungen();
}

void ReservationPanel::ListReservierungen()
{
    std::vector<OpenTable> rows = allReservations(services.db);
    if (rows.empty())
        rows.emplace_back(); // an empty list shows one blank row
    LvTischReserve->setRows(std::move(rows));
}

void ReservationPanel::deleteSelected()
{
    const Language& texts = services.texts;
    const Id lngReservID = LvTischReserve->selected() ? LvTischReserve->selected()->id : 0;
    if (lngReservID > 0 && ask(this, texts.GetLangText(Text::DeleteReservationQuestion),
                               texts.GetLangText(Text::DeleteReservationTitle), cautiousAnswer))
        deleteReservation(services.db, lngReservID);
    ListReservierungen();
}

} // namespace morvel
