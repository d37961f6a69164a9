#pragma once

#include <QByteArray>
#include <QString>

namespace morvel {

/// Everything that the signature of a finished transaction covers.
struct FinishedTransaction {
    QString clientId;
    QString processType;
    QString processData;
    qint64 transactionNumber = 0;
    QByteArray serial; ///< the bytes, not their hexadecimal form
    qint64 signatureCounter = 0;
    qint64 time = 0; ///< Unix seconds
};

/// The bytes that are signed: a row of DER elements, which an auditor's software rebuilds from the receipt.
QByteArray signedMessage(const FinishedTransaction& transaction);

} // namespace morvel
