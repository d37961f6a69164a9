#include "backoffice/ui/plan_area.h"

#include "backoffice/floor_plan_rules.h"
#include "register/order_entry/ui/tables/level_panel.h"
#include "widgets/look/colours.h"

#include <QPainter>

namespace morvel {

namespace {

constexpr int handleSide = 7;

} // namespace

/// The eight grab handles of the selected table.
class HandleLayer : public QWidget {
public:
    HandleLayer(QWidget* area, const QRect& around) : QWidget(area), table(around)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    QRect table;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (table.isEmpty())
            return;
        QPainter painter(this);
        const QColor handle = palette().color(QPalette::Highlight);
        painter.setPen(blend(handle, colours::black, 0.4));
        painter.setBrush(handle);
        for (const QRectF& place : grabHandles(QRectF(table), 1, QSizeF(handleSide, handleSide)))
            painter.drawRect(place);
    }
};

PlanArea::PlanArea(QWidget* parent) : QWidget(parent), handles(new HandleLayer(this, {}))
{
    setObjectName("pbKopf");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(200, 150);
}

void PlanArea::showLevel(const Level& level, QPixmap levelPicture)
{
    shown = level;
    picture = std::move(levelPicture);
    update();
}

void PlanArea::setHandles(const QRect& table)
{
    static_cast<HandleLayer*>(handles)->table = table;
    handles->raise();
    handles->update();
}

void PlanArea::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintLevelFloor(painter, rect(), shown, picture);
}

void PlanArea::resizeEvent(QResizeEvent*)
{
    handles->setGeometry(rect());
    emit resized();
}

void PlanArea::mousePressEvent(QMouseEvent*)
{
    emit emptyPlaceTapped();
}

} // namespace morvel
