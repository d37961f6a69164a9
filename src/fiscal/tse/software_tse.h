#pragma once

#include "fiscal/tse/signing_key.h"
#include "fiscal/tse/tse.h"

#include <future>
#include <memory>
#include <optional>
#include <set>

namespace morvel {

class Clock;
class CounterFile;

/// A TSE whose key, certificate and counters are files in one folder. Its signatures are real, but it is not a
/// certified device and not lawful for live trading in Germany.
///
/// The first self-test sets an empty folder up. A folder that has a key and has lost its counters is refused, since
/// starting them anew would repeat numbers. Several processes may share a folder.
class SoftwareTse : public Tse {
public:
    SoftwareTse(QString folder, const Clock& clock);
    ~SoftwareTse() override;

    TseCode selfTest() override;
    std::chrono::seconds timeUntilNextSelfTest() const override;
    TseCode updateTime(qint64 unixSeconds) override;
    std::chrono::seconds maxTimeSyncDelay() const override;
    TseIdentity identity() const override;
    TseReply start(const QString& clientId) override;
    TseReply finish(const QString& clientId, qint64 transactionNumber, const QString& processType,
                    const QString& processData) override;

    /// Draws the signature counter for this finish and signs on a thread of its own, with the time of now, while
    /// the counter goes to the disk. The finish takes that counter whatever it signs, and that signature only if it
    /// would sign exactly the same.
    void expectFinish(const QString& clientId, qint64 transactionNumber, const QString& processType,
                      const QString& processData) override;

    void finishOpenTransactions(const QString& clientId) override;

private:
    QString path(const char* file) const;
    void setUpIfNew();
    TseCode readiness() const;
    qint64 logTime() const;
    struct Early;
    void waitForEarlySync();
    QByteArray signatureOf(Early* made, const QByteArray& message);

    QString folder;
    const Clock& clock;
    std::optional<SigningKey> key;         ///< once a self-test has passed
    std::unique_ptr<CounterFile> counters; ///< kept open from the self-test on, and locked for each step
    QByteArray serial;
    QByteArray certificate;
    qint64 lastSelfTest = 0;
    std::optional<qint64> timeOffset;
    std::set<qint64> openTransactions;

    /// A finish got ready ahead: its counter, drawn and being synced, and a signature made for it.
    struct Early {
        qint64 transactionNumber = 0;
        qint64 signatureCounter = 0;
        std::future<void> durable;
        QByteArray message;
        std::future<QByteArray> signature; ///< none when no thread could be had
    };
    std::optional<Early> early;
};

} // namespace morvel
