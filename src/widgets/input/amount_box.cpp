#include "widgets/input/amount_box.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace morvel {

void acceptAmountsOnly(QLineEdit* box, AmountSign sign, int decimals)
{
    const QString pattern =
        QString("%1\\d*([,.]\\d{0,%2})?").arg(sign == AmountSign::MayBeNegative ? "-?" : "").arg(decimals);
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), box));
}

} // namespace morvel
