#include "backoffice/ui/settings/settings_pages.h"

#include "core/services.h"
#include "widgets/controls.h"
#include "widgets/dialogs/dialogs.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QScrollArea>

namespace morvel {
namespace {

constexpr int gap = 8;
constexpr int widestCard = 760; ///< so that a label and its field stay near each other on a wide screen

/// Puts the columns of a page side by side while they fit its width, and one below the other when they don't, so
/// that the page never scrolls sideways.
class ColumnsFitter : public QObject {
public:
    ColumnsFitter(QScrollArea* area, QBoxLayout* row) : QObject(area), area(area), row(row)
    {
        area->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            fit();
        return false;
    }

private:
    void fit()
    {
        int needed = gap * (row->count() - 1);
        for (int column = 0; column < row->count(); ++column)
            if (QLayout* cards = row->itemAt(column)->layout())
                needed += cards->minimumSize().width();
        const auto direction = area->viewport()->width() >= needed ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
        if (row->direction() != direction)
            row->setDirection(direction);
    }

    QScrollArea* area;
    QBoxLayout* row;
};

} // namespace

QWidget* columnsPage(const QString& name, std::initializer_list<std::initializer_list<QWidget*>> columns)
{
    auto* page = named<QWidget>(name);
    auto* holder = new QWidget;
    holder->setMaximumWidth(int(columns.size()) * (widestCard + gap));
    auto* outer = new QHBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(holder, 1);
    outer->addStretch(0);
    auto* row = new QBoxLayout(QBoxLayout::LeftToRight, holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(gap);
    for (const auto& cards : columns) {
        auto* column = new QVBoxLayout;
        column->setSpacing(gap);
        for (QWidget* card : cards) {
            column->addWidget(card);
        }
        column->addStretch(1);
        row->addLayout(column, 1);
    }
    auto* area = static_cast<QScrollArea*>(scrolling(page));
    new ColumnsFitter(area, row);
    return area;
}

void confirmSettingsSaved(QWidget* screen, const Services& services, const QString& auditText)
{
    WriteAuswertung(services, auditText);
    inform(screen, "Ihre Daten wurden erfolgreich gespeichert!", settingsTitle);
}

} // namespace morvel
