#pragma once

#include "core/services.h"
#include "fiscal/tse/process.h"
#include "fiscal/tse/tse.h"

#include <QObject>

#include <memory>

namespace morvel {

/// The outcome of one TSE transaction, as the journal records it.
struct Signature {
    Id tseId = 0; ///< 0 without a TSE
    qint64 transactionNumber = 0;
    QString start = {}; ///< "2026-12-24T17:05:09.000Z"
    QString end = {};
    qint64 counter = 0;
    QString value = {}; ///< Base64
    QString error = {}; ///< empty after success
};

class Signer;
class Transaction;

/// A TSE transaction between its start and its finish. Dropped unfinished, as by an exception, it is finished as
/// aborted.
class TseTransaction {
public:
    ~TseTransaction();
    TseTransaction(const TseTransaction&) = delete;
    TseTransaction& operator=(const TseTransaction&) = delete;

private:
    friend class Signer;
    TseTransaction(Tse* device, QString clientId, Signature started);

    Tse* device; ///< null when nothing was started, and once it is finished
    QString clientId;
    Signature signature;
};

/// One register's use of its TSE: the checks, the retries and the record of what went wrong. A failure of the TSE
/// never stops a booking; only a failure of the database throws.
class Signer : public QObject {
    Q_OBJECT

public:
    explicit Signer(const Services& services);

    /// Tests the TSE that the settings name, and signs with it from now on. Returns what the user is told of the
    /// problem, "" when it works.
    QString CheckTSEAtStart();

    /// The same with a given device, or with none.
    QString CheckTSEAtStart(std::shared_ptr<Tse> found);

    bool blnTSEAktiv() const { return active; }

    /// The serial of a TSE that differs from the one this register last signed with in the journal, and so is used
    /// only once the administrator confirms it; "" when there is none.
    QString unconfirmedSerial() const { return waitingSerial; }

    /// The administrator's confirmation of that TSE, an audit row; it is used from now on. Needs the right
    /// "Einstellungen". Returns the error text of the check that follows, "" when the TSE works.
    QString confirmNewTse();

    /// The name under which this register signs: [TSE] ClientID, else its serial number, else its number.
    QString clientId() const;

    /// The serial number of the TSE in use; "" without one.
    QString serial() const { return identity.serial; }

    /// Without a usable TSE, and in training, nothing is started and the finish reports the missing TSE. The TSE is
    /// enrolled for the open period first, which holds only inside the booking's transaction.
    TseTransaction TSEStartTransaction(Transaction& transaction);

    /// A signature cannot be taken back, so when the running database transaction or one around it is rolled back
    /// later, the process's reversal is signed: what the TSE has signed then still adds up to the journal.
    Signature TSEFinishTransaction(TseTransaction& transaction, const Process& process);

    /// Lets the TSE get the finish of this process ready while the caller works; nothing is finished until then.
    void expectFinish(const TseTransaction& transaction, const Process& process);

signals:
    /// A self-test or a time update has failed and nothing more is signed. Emitted once the booking has ended; a
    /// screen that shows it connects queued.
    void switchedOff(const QString& warning);

private:
    TseCode updateTime();
    TseCode runDueChecks();
    void switchOff(const QString& problem);
    TseReply startWithRetries(const QString& client);

    Services services;
    std::shared_ptr<Tse> device;
    TseIdentity identity;
    bool active = false;
    qint64 lastTimeUpdate = 0;
    qint64 lastCounter = 0;           ///< the highest signature counter of this TSE that this register has used
    qint64 lastTransactionNumber = 0; ///< the same for the transaction number
    QString waitingSerial;
};

} // namespace morvel
