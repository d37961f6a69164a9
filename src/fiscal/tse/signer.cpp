#include "fiscal/tse/signer.h"

#include "core/db/transaction.h"
#include "core/failure.h"
#include "core/logging.h"
#include "core/records/register_data.h"
#include "core/records/staff.h"
#include "core/setting_keys.h"
#include "fiscal/journal/master_data.h"
#include "fiscal/tse/software_tse.h"

#include <utility>

namespace morvel {

namespace {

constexpr std::chrono::milliseconds pauseBeforeLastStart{300};

QString logTimeText(qint64 unixSeconds)
{
    return QDateTime::fromSecsSinceEpoch(unixSeconds, Qt::UTC).toString(Qt::ISODateWithMs);
}

/// What the journal last holds for this register's signatures.
struct JournalSignature {
    QString serial;
    qint64 counter = 0;
    qint64 transactionNumber = 0;
};

/// The serial of this register's last signature, and the highest counters that its TSE gave, to this register or to
/// another that shares the device: what the next must lie beyond. The highest, not the last: a journal may hold
/// numbers that a counter set back gave once more, and the next must not fill the gap below them again.
JournalSignature lastJournalSignature(const Services& services)
{
    Database& db = services.db;
    const QString journal =
        "FROM TSE_Transaktionen t JOIN Stamm_TSE s ON s.TSE_ID = t.TSE_ID AND s.Z_NR = t.Z_NR WHERE ";
    const std::optional<QString> serial =
        db.find("SELECT s.TSE_SERIAL " + journal + "t.Z_KASSE_ID = ? AND t.TSE_TA_SIG <> '' ORDER BY t.ID DESC LIMIT 1",
                {services.session.strKassenID}, [](const Row& row) { return row["TSE_SERIAL"].text(); });
    if (!serial)
        return {};
    // A number given but not signed counts too, as does one given to another register by the same device.
    return db
        .find("SELECT MAX(t.TSE_TA_SIGZ) AS Counter, MAX(t.TSE_TANR) AS Number " + journal + "s.TSE_SERIAL = ?",
              {*serial},
              [&](const Row& row) {
                  return JournalSignature{*serial, row["Counter"].integer(), row["Number"].integer()};
              })
        .value_or(JournalSignature{*serial});
}

constexpr const char* counterWentBack = "Der Signaturzähler der TSE wiederholt sich oder geht zurück";
constexpr const char* numberWentBack = "Die Transaktionsnummer der TSE wiederholt sich oder geht zurück";

/// What the user is told when the TSE's counters went back, as after a copy of an older state of its folder.
QString setBack(const char* what)
{
    return QString(what) +
           ". So darf sie nicht weiter signieren: Holen Sie den letzten Stand ihres Ordners zurück, oder richten Sie "
           "eine neue TSE ein.";
}

} // namespace

TseTransaction::TseTransaction(Tse* device, QString clientId, Signature started)
    : device(device), clientId(std::move(clientId)), signature(std::move(started))
{
}

TseTransaction::~TseTransaction()
{
    if (!device)
        return;
    const Process aborted = abortedProcess();
    device->finish(clientId, signature.transactionNumber, aborted.type, aborted.data);
}

Signer::Signer(const Services& services) : services(services) {}

QString Signer::CheckTSEAtStart()
{
    const QString folder = services.settings.GetINIValue(setting::Folder).trimmed();
    if (folder.isEmpty())
        return CheckTSEAtStart(nullptr);
    return CheckTSEAtStart(std::make_shared<SoftwareTse>(services.folder.path(folder), services.clock));
}

QString Signer::CheckTSEAtStart(std::shared_ptr<Tse> found)
{
    active = false;
    device = std::move(found);
    TseCode code = device ? device->selfTest() : TseCode::NoDevice;
    if (code == TseCode::Ok)
        code = updateTime();

    // Without a TSE the keys are emptied, or receipts would name a device that has not signed them.
    identity = code == TseCode::Ok ? device->identity() : TseIdentity();
    services.settings.SetINIValues({{setting::TSE_ZEITFORMAT, identity.timeFormat},
                                    {setting::TSE_SIG_ALGO, identity.algorithm},
                                    {setting::TSE_SERIAL, identity.serial},
                                    {setting::TSE_PUBLIC_KEY, identity.publicKey}});
    if (code != TseCode::Ok)
        return tseProblemText(code);

    // A TSE made anew, or another one, must not pass unnoticed; the first of a new journal is simply taken.
    const JournalSignature journal = lastJournalSignature(services);
    waitingSerial.clear();
    if (!journal.serial.isEmpty() && journal.serial != identity.serial &&
        services.settings.GetINIValue(setting::ConfirmedSerial) != identity.serial) {
        waitingSerial = identity.serial;
        return "Die TSE hat eine andere Seriennummer als die, mit der diese Kasse zuletzt signiert hat. Der "
               "Administrator muss sie bei der Anmeldung im Office bestätigen";
    }
    const bool sameTse = journal.serial == identity.serial;
    lastCounter = sameTse ? journal.counter : 0;
    lastTransactionNumber = sameTse ? journal.transactionNumber : 0;
    Transaction transaction(services.db);
    enrolTse(transaction, services, identity);
    transaction.commit();
    active = true;
    return {};
}

QString Signer::confirmNewTse()
{
    requireRight(services, Right::Settings);
    const QString serial = std::exchange(waitingSerial, {});
    if (serial.isEmpty())
        return {};
    services.settings.SetINIValue(setting::ConfirmedSerial, serial);
    WriteAuswertung(services, "Neue TSE bestätigt: Seriennummer " + serial);
    return CheckTSEAtStart(device);
}

QString Signer::clientId() const
{
    if (const QString stored = services.settings.GetINIValue(setting::ClientID); !stored.isEmpty()) {
        try {
            return services.cipher.CryptString(stored, CipherKey::Secret, CipherDirection::Decipher);
        } catch (const Failure&) {
            qCWarning(tseLog) << "the ClientID cannot be deciphered; signing under the register's serial number";
        }
    }
    const QString serialNumber = GetKasseSeriennr(services.db);
    return serialNumber.isEmpty() ? services.session.strKassenID : serialNumber;
}

TseCode Signer::updateTime()
{
    lastTimeUpdate = services.clock.secondsSinceEpoch();
    return device->updateTime(lastTimeUpdate);
}

TseCode Signer::runDueChecks()
{
    if (device->timeUntilNextSelfTest().count() <= 0) {
        const TseCode code = device->selfTest();
        return code == TseCode::Ok ? updateTime() : code;
    }
    const qint64 sinceUpdate = std::abs(services.clock.secondsSinceEpoch() - lastTimeUpdate);
    return sinceUpdate >= device->maxTimeSyncDelay().count() ? updateTime() : TseCode::Ok;
}

void Signer::switchOff(const QString& problem)
{
    qCWarning(tseLog).noquote() << "switched off:" << problem;
    active = false;
    const QString warning =
        "Die TSE ist ausgefallen. " + problem + "\n\nBis dahin werden alle Vorgänge ohne Signatur gebucht.";
    const auto warn = [this, warning] { emit switchedOff(warning); };
    services.db.afterRollback(warn);
    services.db.afterCommit(warn);
}

TseReply Signer::startWithRetries(const QString& client)
{
    TseReply reply = device->start(client);
    if (reply.code == TseCode::NoTimeSet) {
        updateTime();
        reply = device->start(client);
    }
    if (reply.code != TseCode::Ok) {
        device->finishOpenTransactions(client);
        services.clock.pause(pauseBeforeLastStart);
        reply = device->start(client);
    }
    return reply;
}

TseTransaction Signer::TSEStartTransaction(Transaction& transaction)
{
    const auto notStarted = [](Id tseId, TseCode reason) {
        return TseTransaction(nullptr, {}, {.tseId = tseId, .error = tseErrorText(reason)});
    };
    if (!active || services.session.blnTrainingMode)
        return notStarted(0, TseCode::NoDevice);
    if (const TseCode code = runDueChecks(); code != TseCode::Ok) {
        switchOff(tseProblemText(code));
        return notStarted(0, TseCode::NoDevice);
    }

    const Id tseId = enrolTse(transaction, services, identity);
    const QString client = clientId();
    const TseReply reply = startWithRetries(client);
    if (reply.code != TseCode::Ok) {
        qCWarning(tseLog).noquote() << "a transaction could not be started:" << tseErrorText(reply.code);
        return notStarted(tseId, reply.code);
    }
    if (reply.transactionNumber <= lastTransactionNumber) {
        // A counter file set back. The number is never used: nothing is finished under it, and the TSE is
        // switched off, as for a signature counter that went back.
        switchOff(setBack(numberWentBack));
        return TseTransaction(nullptr, {}, {.tseId = tseId, .error = numberWentBack});
    }
    lastTransactionNumber = reply.transactionNumber;
    return {device.get(), client, {tseId, reply.transactionNumber, logTimeText(reply.time)}};
}

void Signer::expectFinish(const TseTransaction& transaction, const Process& process)
{
    if (transaction.device)
        transaction.device->expectFinish(transaction.clientId, transaction.signature.transactionNumber, process.type,
                                         process.data);
}

Signature Signer::TSEFinishTransaction(TseTransaction& transaction, const Process& process)
{
    Signature signature = transaction.signature;
    if (!std::exchange(transaction.device, nullptr))
        return signature;

    const TseReply reply =
        device->finish(transaction.clientId, signature.transactionNumber, process.type, process.data);
    signature.error = tseErrorText(reply.code);
    if (reply.code != TseCode::Ok) {
        qCWarning(tseLog).noquote() << "transaction" << signature.transactionNumber
                                    << "could not be finished:" << signature.error;
        return signature;
    }
    if (reply.signatureCounter <= lastCounter) {
        // A counter file set back: such a signature is never used, and the TSE is switched off.
        switchOff(setBack(counterWentBack));
        return {.tseId = signature.tseId, .error = counterWentBack};
    }
    lastCounter = reply.signatureCounter;

    services.db.afterRollback([this, client = transaction.clientId, process] {
        if (const TseReply started = startWithRetries(client); started.code == TseCode::Ok)
            device->finish(client, started.transactionNumber, process.type, process.reversal);
    });
    signature.end = logTimeText(reply.time);
    signature.counter = reply.signatureCounter;
    signature.value = reply.signature.toBase64();
    return signature;
}

} // namespace morvel
