#include "fiscal/tse/software_tse.h"

#include "core/clock.h"
#include "core/failure.h"
#include "core/files.h"
#include "core/logging.h"
#include "fiscal/tse/counter_file.h"
#include "fiscal/tse/signed_message.h"

#include <QCryptographicHash>
#include <QFileInfo>

#include <algorithm>
#include <system_error>
#include <utility>

namespace morvel {

using namespace std::chrono_literals;

namespace {

constexpr const char* keyFile = "key.pem";
constexpr const char* certificateFile = "certificate.der";
constexpr const char* counterFile = "counters";
constexpr std::chrono::seconds selfTestInterval = 24h;
constexpr std::chrono::seconds timeSyncInterval = 30min;

TseCode storageError(const Failure& failure)
{
    qCWarning(tseLog) << "software TSE:" << failure.what();
    return TseCode::Storage;
}

/// The counter file, locked against the other processes for one step.
class CounterTurn {
public:
    explicit CounterTurn(CounterFile& file) : file(file) { file.take(); }
    ~CounterTurn() { file.release(); }
    CounterTurn(const CounterTurn&) = delete;
    CounterTurn& operator=(const CounterTurn&) = delete;

private:
    CounterFile& file;
};

/// The next signature counter, written; the caller holds the file's turn and syncs it.
qint64 drawSignatureCounter(CounterFile& file)
{
    TseCounters given = file.read();
    ++given.signature;
    file.write(given);
    return given.signature;
}

} // namespace

SoftwareTse::SoftwareTse(QString folder, const Clock& clock) : folder(std::move(folder)), clock(clock) {}

SoftwareTse::~SoftwareTse() = default;

QString SoftwareTse::path(const char* file) const
{
    return folder + u'/' + file;
}

void SoftwareTse::setUpIfNew()
{
    if (QFileInfo::exists(path(keyFile)))
        return;
    ensureFolder(folder);
    CounterFile counters(path(counterFile), CounterFile::IfAbsent::Create);
    if (QFileInfo::exists(path(keyFile)))
        return; // another process held the lock first
    if (counters.isEmpty())
        counters.writeDurably({});

    // The key comes last, so that a set-up cut short is simply made again.
    const SigningKey fresh = SigningKey::generate();
    replaceFile(path(certificateFile), fresh.selfSignedCertificate(clock.secondsSinceEpoch()));
    replaceFile(path(keyFile), fresh.toPem(), FileAccess::OwnerOnly);
}

TseCode SoftwareTse::selfTest()
{
    waitForEarlySync();
    key.reset();
    try {
        setUpIfNew();
        auto opened = std::make_unique<CounterFile>(path(counterFile));
        opened->read();
        opened->release();
        counters = std::move(opened);
        certificate = readFile(path(certificateFile));
        const SigningKey loaded = SigningKey::fromPem(readFile(path(keyFile)));
        if (!isValidSignature(loaded.publicKey(), certificate, loaded.sign(certificate)))
            return TseCode::SelfTestFailed;
        serial = QCryptographicHash::hash(loaded.publicKey(), QCryptographicHash::Sha256);
        key = loaded;
    } catch (const Failure& failure) {
        return storageError(failure);
    }
    lastSelfTest = clock.secondsSinceEpoch();
    return TseCode::Ok;
}

std::chrono::seconds SoftwareTse::timeUntilNextSelfTest() const
{
    const std::chrono::seconds since(clock.secondsSinceEpoch() - lastSelfTest);
    return key ? std::max(selfTestInterval - since, 0s) : 0s;
}

TseCode SoftwareTse::updateTime(qint64 unixSeconds)
{
    if (!key)
        return TseCode::SelfTestFailed;
    timeOffset = unixSeconds - clock.secondsSinceEpoch();
    if (std::abs(*timeOffset) <= 1)
        timeOffset = 0; // the same clock, read on both sides of a tick
    return TseCode::Ok;
}

std::chrono::seconds SoftwareTse::maxTimeSyncDelay() const
{
    return timeSyncInterval;
}

TseIdentity SoftwareTse::identity() const
{
    if (!key)
        return {};
    return {serial.toHex(), SigningKey::algorithm, "unixTime", key->publicKey().toBase64(), certificate.toBase64()};
}

TseCode SoftwareTse::readiness() const
{
    if (!key)
        return TseCode::SelfTestFailed;
    return timeOffset ? TseCode::Ok : TseCode::NoTimeSet;
}

qint64 SoftwareTse::logTime() const
{
    return clock.secondsSinceEpoch() + *timeOffset;
}

TseReply SoftwareTse::start(const QString&)
{
    if (readiness() != TseCode::Ok)
        return {readiness()};
    waitForEarlySync();
    try {
        const CounterTurn turn(*counters);
        TseCounters given = counters->read();
        ++given.transaction;
        counters->write(given); // the finish waits for the disk, before any signature carries the number
        openTransactions.insert(given.transaction);
        return {TseCode::Ok, given.transaction, logTime()};
    } catch (const Failure& failure) {
        return {storageError(failure)};
    }
}

TseReply SoftwareTse::finish(const QString& clientId, qint64 transactionNumber, const QString& processType,
                             const QString& processData)
{
    if (readiness() != TseCode::Ok)
        return {readiness()};
    if (!openTransactions.contains(transactionNumber))
        return {TseCode::UnknownTransaction};

    std::optional<Early> made;
    if (early && early->transactionNumber == transactionNumber)
        made = std::exchange(early, std::nullopt);
    waitForEarlySync();
    TseReply reply{TseCode::Ok, transactionNumber, logTime()};
    try {
        std::optional<CounterTurn> turn;
        std::future<void> durable;
        if (made) {
            reply.signatureCounter = made->signatureCounter;
            durable = std::move(made->durable);
        } else {
            turn.emplace(*counters);
            reply.signatureCounter = drawSignatureCounter(*counters);
            durable = counters->syncMeanwhile();
        }
        // No signature leaves before its counter is on the disk; the disk works while the key signs.
        const QByteArray message = signedMessage(
            {clientId, processType, processData, transactionNumber, serial, reply.signatureCounter, reply.time});
        try {
            reply.signature = signatureOf(made ? &*made : nullptr, message);
        } catch (const Failure&) {
            durable.get(); // the transaction's number is handed out all the same
            return {TseCode::SigningFailed};
        }
        durable.get();
    } catch (const Failure& failure) {
        return {storageError(failure)};
    }
    openTransactions.erase(transactionNumber);
    return reply;
}

void SoftwareTse::expectFinish(const QString& clientId, qint64 transactionNumber, const QString& processType,
                               const QString& processData)
{
    // One at a time: a finish that has not come yet keeps the counter drawn for it.
    if (early || readiness() != TseCode::Ok || !openTransactions.contains(transactionNumber))
        return;
    Early made{.transactionNumber = transactionNumber};
    try {
        const CounterTurn turn(*counters);
        made.signatureCounter = drawSignatureCounter(*counters);
    } catch (const Failure&) {
        return; // the finish tries once more and reports what fails
    }
    made.durable = counters->syncMeanwhile();
    made.message = signedMessage(
        {clientId, processType, processData, transactionNumber, serial, made.signatureCounter, logTime()});
    try {
        made.signature =
            std::async(std::launch::async, [signing = *key, message = made.message] { return signing.sign(message); });
    } catch (const std::system_error&) {
        // without a thread the finish signs, as it would without being told
    }
    early = std::move(made);
}

void SoftwareTse::waitForEarlySync()
{
    if (early)
        early->durable.wait(); // its sync uses the file, which a turn or a self-test may open anew
}

/// The signature made ahead if it signs this message, else a new one.
QByteArray SoftwareTse::signatureOf(Early* made, const QByteArray& message)
{
    if (made && made->signature.valid() && made->message == message) {
        try {
            return made->signature.get();
        } catch (const Failure&) {
            // signed once more below, where a failure counts
        }
    }
    if (made && made->signature.valid())
        made->signature.wait(); // the key signs one message at a time
    return key->sign(message);
}

void SoftwareTse::finishOpenTransactions(const QString& clientId)
{
    for (const qint64 number : std::set(openTransactions))
        finish(clientId, number, {}, {});
}

} // namespace morvel
