#include "vouchers_customers/ui/birthday_picker.h"

#include "core/dates.h"
#include "vouchers_customers/ui/dialog_parts.h"
#include "widgets/controls.h"
#include "widgets/lists/combos.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>

namespace morvel {
namespace {

constexpr int oldestAge = 100;
constexpr int proposedAge = 30;

QComboBox* makeList(const QString& name, int first, int last, const std::function<QString(int)>& textOf)
{
    std::vector<ComboEntry> entries;
    for (int number = first; number <= last; ++number)
        entries.push_back({number, textOf(number)});
    auto* list = named<QComboBox>(name);
    fillCombo(list, entries);
    list->setEnabled(false);
    return list;
}

QString digitsOf(int number)
{
    return QString::number(number);
}

} // namespace

BirthdayPicker::BirthdayPicker(QDate today, QWidget* parent)
    : QWidget(parent), proposed(today.year() - proposedAge, 1, 1), CheckGD(named<QCheckBox>("CheckGD")),
      ComboDay(makeList("ComboDay", 1, 31, digitsOf)), ComboMonth(makeList("ComboMonth", 1, 12, monthName)),
      ComboYear(makeList("ComboYear", today.year() - oldestAge, today.year(), digitsOf))
{
    pageColumn(this)->addLayout(boxRow({CheckGD, ComboDay, ComboMonth, ComboYear}));
    for (QComboBox* list : {ComboDay, ComboMonth, ComboYear})
        connect(CheckGD, &QCheckBox::toggled, list, &QWidget::setEnabled);
    setDate({});
}

QDate BirthdayPicker::date() const
{
    if (!CheckGD->isChecked())
        return {};
    return {int(currentId(ComboYear)), int(currentId(ComboMonth)), int(currentId(ComboDay))};
}

void BirthdayPicker::setDate(QDate birthday)
{
    CheckGD->setChecked(birthday.isValid());
    const QDate shown = birthday.isValid() ? birthday : proposed;
    // A stored year from before the list joins it, so that saving again keeps it.
    if (ComboYear->findData(qint64(shown.year())) < 0)
        ComboYear->insertItem(0, digitsOf(shown.year()), qint64(shown.year()));
    selectId(ComboDay, shown.day());
    selectId(ComboMonth, shown.month());
    selectId(ComboYear, shown.year());
}

} // namespace morvel
