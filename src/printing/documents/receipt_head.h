#pragma once

#include "core/db/value.h"

#include <QDateTime>
#include <QString>

namespace morvel {

class Database;

/// The TSE's values as they are stored with a bill; a bill that was not signed has zeros and no signature.
struct StoredSignature {
    qint64 transaction = 0;
    qint64 counter = 0;
    QString signature;
    QString start;
    QString end;
};

/// What receipts show of a stored bill, apart from its lines.
struct ReceiptHead {
    QString number;
    QDateTime date;
    Id personalId = 0;
    QString paymentMethod;
    QString tableText;
    QString customerText;
    QString addressText;
    StoredSignature tse;
};

/// An empty head when there is no such bill.
ReceiptHead loadReceiptHead(Database& db, Id bill);

} // namespace morvel
