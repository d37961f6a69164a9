#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>

namespace morvel {

/// What a TSE answers. The journal stores these numbers.
enum class TseCode {
    Ok = 0,
    NoDevice = 2,
    Storage = 100,
    SelfTestFailed = 101,
    UnknownTransaction = 102,
    TooManyTransactions = 103,
    SigningFailed = 104,
    NoTimeSet = 4098,
};

/// The code, ": " and its name, as the journal records a failure; "" for success.
QString tseErrorText(TseCode code);

/// What the user is told of a failure: a German sentence of what it means and what to do; "" for success.
QString tseProblemText(TseCode code);

/// What a receipt and the export must say about a TSE, so that its signatures can be verified.
struct TseIdentity {
    QString serial; ///< hexadecimal
    QString algorithm;
    QString timeFormat;
    QString publicKey;   ///< Base64
    QString certificate; ///< Base64
};

/// The answer to a start or a finish. Only the code is set after a failure.
struct TseReply {
    TseCode code = TseCode::Ok;
    qint64 transactionNumber = 0;
    qint64 time = 0;             ///< Unix seconds
    qint64 signatureCounter = 0; ///< of a finish
    QByteArray signature = {};   ///< of a finish
};

/// The technical security device that signs every process. It reports failures by code and never throws.
class Tse {
public:
    virtual ~Tse() = default;

    /// Readies the device and proves that it works. Nothing else succeeds before the first one has passed.
    virtual TseCode selfTest() = 0;

    /// Zero when one is due.
    virtual std::chrono::seconds timeUntilNextSelfTest() const = 0;

    virtual TseCode updateTime(qint64 unixSeconds) = 0;

    /// How long the device may run without being given the time again.
    virtual std::chrono::seconds maxTimeSyncDelay() const = 0;

    virtual TseIdentity identity() const = 0;

    virtual TseReply start(const QString& clientId) = 0;
    virtual TseReply finish(const QString& clientId, qint64 transactionNumber, const QString& processType,
                            const QString& processData) = 0;

    /// Says that this finish is likely to follow soon, so that the device can get it ready while the caller works.
    /// The finish itself is asked for all the same, and until then nothing is finished.
    virtual void expectFinish(const QString& clientId, qint64 transactionNumber, const QString& processType,
                              const QString& processData)
    {
        (void)clientId, (void)transactionNumber, (void)processType, (void)processData;
    }

    /// Ends the transactions that were started and never finished, which may block new ones.
    virtual void finishOpenTransactions(const QString& clientId) = 0;
};

} // namespace morvel
