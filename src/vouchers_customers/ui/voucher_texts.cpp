#include "vouchers_customers/ui/voucher_texts.h"

#include <QStringList>

namespace morvel {

QString validityText(const QString& firstDay, const QString& lastDay)
{
    QStringList halves;
    if (!firstDay.isEmpty())
        halves << "von " + firstDay;
    if (!lastDay.isEmpty())
        halves << "bis " + lastDay;
    return halves.join(u' ');
}

} // namespace morvel
