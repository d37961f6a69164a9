#include "backoffice/ui/settings/settings_pages.h"

#include "core/services.h"
#include "widgets/controls.h"
#include "widgets/dialogs/dialogs.h"

#include <QBoxLayout>
#include <QComboBox>

namespace morvel {
namespace {

constexpr int gap = 10;

} // namespace

QWidget* columnsPage(const QString& name, std::initializer_list<std::initializer_list<QWidget*>> columns)
{
    auto* page = named<QWidget>(name);
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(gap);
    for (const auto& cards : columns) {
        auto* column = new QVBoxLayout;
        column->setSpacing(gap);
        for (QWidget* card : cards)
            column->addWidget(card);
        column->addStretch(1);
        row->addLayout(column, 1);
    }
    return scrolling(page);
}

QComboBox* makeChoiceBox(const QString& name, const std::vector<ComboEntry>& entries)
{
    auto* box = named<QComboBox>(name);
    fillCombo(box, entries);
    return box;
}

void confirmSettingsSaved(QWidget* screen, const Services& services, const QString& auditText)
{
    WriteAuswertung(services, auditText);
    inform(screen, "Ihre Daten wurden erfolgreich gespeichert!", settingsTitle);
}

} // namespace morvel
