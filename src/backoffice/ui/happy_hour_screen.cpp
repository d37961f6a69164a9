#include "backoffice/ui/happy_hour_screen.h"

#include "backoffice/happy_hour_rules.h"
#include "core/services.h"
#include "core/text_keys.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/look/marks.h"
#include "widgets/office/form_card.h"
#include "widgets/office/office_lists.h"
#include "widgets/translate_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace morvel {
namespace {

constexpr int mostListWidth = 420;
constexpr int percentBoxWidth = 64;
constexpr int dayGap = 4;
constexpr int visibleTimes = 12;

QComboBox* makeTimeList(const QString& name, QCheckBox* day)
{
    auto* list = named<QComboBox>(name);
    list->addItems(happyHourTimes());
    list->setMaxVisibleItems(visibleTimes);
    list->setEnabled(false);
    QObject::connect(day, &QCheckBox::toggled, list, &QWidget::setEnabled);
    return list;
}

} // namespace

HappyHourScreen::HappyHourScreen(const Services& services, QWidget* parent)
    : HappyHourScreen(services, HappyHourFlavour{}, parent)
{
}

HappyHourScreen::HappyHourScreen(const Services& services, const HappyHourFlavour& flavour, QWidget* parent)
    : OfficeScreen(flavour.name, services.texts.GetLangText(Text::HappyHourStatus), parent), services(services),
      yesNoQuestion(flavour.yesNoQuestion),
      TvwBestell(new RowList<Category>("TvwBestell", {{"Warengruppe", &Category::name, SortMode::Text, 1}})),
      chbHHPreis(named<QCheckBox>("chbHHPreis", "Happy-Hour-Preis -")), txtHHRabatt(makeNumberBox("txtHHRabatt")),
      cmdHHDelete(addKey({"cmdHHDelete", "löschen", "delete"}, [this] { remove(); })),
      cmdHHSave(addSaveKey("cmdHHSave", [this] { save(); }))
{
    auto* card = new FormCard("frameHH", "Happy - Hour");
    frameHH = card;
    card->addRow(makeDays());
    card->addRow(makeDiscount());
    card->addNote("Label15", "Falls Happy-Hour-Preis nicht existiert (bei Artikel- Verwaltung gespeichert), wird der "
                             "aktuelle Happy-Hour- Preis durch den eingegebenen Prozentsatz berechnet.");

    auto* columns = new QHBoxLayout;
    body()->addLayout(columns);
    columns->addWidget(TvwBestell, 1);
    columns->addWidget(card, 2);
    TvwBestell->setMaximumWidth(mostListWidth);
    showWhileEmpty(TvwBestell, "Keine Warengruppen");

    connect(TvwBestell, &TouchList::rowChosen, this,
            [this](int row) { runAction(this, [&] { LoadHappyHour(TvwBestell->rows().at(row).id); }); });
    setStatus(services.texts.GetLangText(Text::HappyHourStatus));
    if (flavour.translated)
        TranslateForm(this, services.texts);
}

QLayout* HappyHourScreen::makeDays()
{
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(dayGap);
    grid->setHorizontalSpacing(3 * dayGap);
    for (const char* name : {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"}) {
        const int row = int(days.size());
        auto* chosen = named<QCheckBox>(indexedName("chWoche", row), name);
        const Day day{chosen, makeTimeList(indexedName("ComboVon", row), chosen),
                      makeTimeList(indexedName("ComboBis", row), chosen)};
        int column = 0;
        for (QWidget* control :
             std::initializer_list<QWidget*>{day.chosen, makeLabel(indexedName("lblVon", row), "von"), day.from,
                                             makeLabel(indexedName("lblBis", row), "bis"), day.until})
            grid->addWidget(control, row, column++);
        days.push_back(day);
    }
    grid->setColumnStretch(grid->columnCount(), 1);
    return grid;
}

QLayout* HappyHourScreen::makeDiscount()
{
    txtHHRabatt->setFixedWidth(percentBoxWidth);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, dayGap, 0, 0);
    row->addWidget(chbHHPreis);
    row->addWidget(txtHHRabatt);
    row->addWidget(makeLabel("lblHHRabatt", "% Rabatt auf alle Artikel"), 1);
    return row;
}

void HappyHourScreen::load()
{
    LoadHappyHour(0);
    TvwBestell->setRows(namedCategories(services.db));
}

void HappyHourScreen::LoadHappyHour(Id category)
{
    // Should the read fail, the rules still shown must not be saved under this category.
    cmdHHSave->setEnabled(false);
    showRules({});
    categoryId = category;
    frameHH->setEnabled(category != 0);
    if (category == 0)
        return;
    showRules(happyHoursOf(services.db, category));
    cmdHHSave->setEnabled(true);
}

void HappyHourScreen::showRules(const std::vector<HappyHour>& rules)
{
    int weekday = 0;
    for (const Day& day : days) {
        const auto rule = std::ranges::find(rules, ++weekday, &HappyHour::weekday);
        const bool set = rule != rules.end();
        day.chosen->setChecked(set);
        day.from->setCurrentIndex(set ? happyHourPlaceOf(rule->from) : 0);
        day.until->setCurrentIndex(set ? happyHourPlaceOf(rule->until) : 0);
    }
    int percent = 0;
    for (const HappyHour& rule : rules)
        if (rule.discountPercent.value_or(0) != 0)
            percent = *rule.discountPercent;
    chbHHPreis->setChecked(percent != 0);
    txtHHRabatt->setText(percent != 0 ? QString::number(percent) : QString());
    clearMark(txtHHRabatt);
    cmdHHDelete->setEnabled(!rules.empty());
}

void HappyHourScreen::save()
{
    const std::optional<int> percent = chbHHPreis->isChecked() ? parseWholePercent(txtHHRabatt->text()) : std::nullopt;
    if (percent && !isValidDiscount(*percent))
        return markWrong(txtHHRabatt, "Geben Sie einen Rabatt von 0 bis 100 % ein.");

    std::vector<HappyHour> rules;
    int weekday = 0;
    for (const Day& day : days) {
        ++weekday;
        if (day.chosen->isChecked())
            rules.push_back({weekday, happyHourTimeAt(day.from->currentIndex()),
                             happyHourTimeAt(day.until->currentIndex()), percent});
    }
    replaceHappyHours(services.db, categoryId, rules);
    cmdHHDelete->setEnabled(true);
}

void HappyHourScreen::remove()
{
    const QString question = services.texts.GetLangText(Text::DeleteHappyHourQuestion);
    const QString title = services.texts.GetLangText(Text::DeleteHappyHourTitle);
    if (yesNoQuestion ? ask(this, question, title, cautiousAnswer)
                      : confirm(this, question, title, MessageIcon::Question, cautiousAnswer))
        replaceHappyHours(services.db, categoryId, {});
    LoadHappyHour(categoryId);
}

} // namespace morvel
