#include "register/order_entry/line_display.h"

#include "core/records/order_lines.h"
#include "register/order_entry/register.h"

namespace morvel {
namespace {

QString fitted(const QString& text, const CustomerDisplay& display)
{
    return text.leftJustified(display.intDisplayLen(), ' ', true);
}

} // namespace

void displayLine(Register& reg, const OrderLine& line)
{
    CustomerDisplay& display = reg.devices.display();
    if (!display.isPresent())
        return;
    const QString count = line.quantity == 1 ? QString() : formatNumber(line.quantity) + 'x';
    display.ShowCustomerDisplay2Lines(fitted(count + line.name, display),
                                      formatCents(line.totalCents()).rightJustified(display.intDisplayLen()));
}

void displayUnitPrice(Register& reg, const QString& name, double price)
{
    CustomerDisplay& display = reg.devices.display();
    if (display.isPresent())
        display.ShowCustomerDisplayArtikel(fitted(name, display), price);
}

} // namespace morvel
