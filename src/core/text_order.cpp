#include "core/text_order.h"

#include <QLocale>

namespace morvel {

QCollator germanOrder()
{
    QCollator collator{QLocale(QLocale::German, QLocale::Germany)};
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

} // namespace morvel
