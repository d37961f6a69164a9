#include "widgets/office_status.h"

#include <QVariant>
#include <QWidget>

namespace morvel {
namespace {

// As a property it needs no base class, and Qt tells the office window of each change.
constexpr const char* statusProperty = "morvelOfficeStatus";

} // namespace

void setOfficeStatus(QWidget* screen, const OfficeStatus& status)
{
    screen->setProperty(statusProperty, QStringList{status.panel1, status.panel2});
}

OfficeStatus officeStatusOf(const QWidget* screen)
{
    const QStringList texts = screen->property(statusProperty).toStringList();
    return {texts.value(0), texts.value(1)};
}

} // namespace morvel
