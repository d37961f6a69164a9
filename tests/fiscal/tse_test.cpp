#include "core/audit_log.h"
#include "core/db/transaction.h"
#include "core/failure.h"
#include "core/files.h"
#include "core/records/staff.h"
#include "core/setting_keys.h"
#include "fiscal/tse/counter_file.h"
#include "fiscal/tse/signed_message.h"
#include "fiscal/tse/signing_key.h"
#include "fiscal/tse/software_tse.h"
#include "support/core/rows_as_text.h"
#include "support/fiscal/till_rig.h"

#include <QDir>
#include <QFile>

#include <functional>
#include <thread>
#include <vector>

namespace morvel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Starting enrols the TSE for the open period, which holds only inside the booking's transaction.
template <class Device>
concept startsOutsideATransaction = requires(Device& device)
{
    device.TSEStartTransaction();
};
static_assert(!startsOutsideATransaction<Signer>);

class TseTest : public RigTest<TillRig> {
protected:
    /// Orders something and gives the number, counter and error that the journal has for it.
    QString order()
    {
        addLine(1, articleLine("Pils", 1, 4.2));
        return rowsAsText(db, "SELECT TSE_TANR, TSE_TA_SIGZ, TSE_TA_FEHLER FROM TSE_Transaktionen ORDER BY ID").last();
    }

    QString tseFile(const QString& name) { return home.filePath("tse/" + name); }
};

TEST(SignedMessage, HasTheLayoutThatVerifiersRebuild)
{
    const QByteArray message = signedMessage({"K1", "T", QString(100, u'ä'), 128, "\xab\xcd", 300, 1'700'000'000});
    EXPECT_EQ(message.toHex(), "020102"
                               "060904007f000703070101"
                               "8011" +
                                   QByteArray("FinishTransaction").toHex() +
                                   "81024b31"
                                   "8281c8" +
                                   QByteArray("c3a4").repeated(100) +
                                   "830154"
                                   "85020080"
                                   "0402abcd"
                                   "300c060a04007f00070101040104"
                                   "0202012c"
                                   "02046553f100");
}

TEST_F(TseTest, AFoundTseIsMadeKnownAndItsSignaturesBindTheData)
{
    EXPECT_THAT(
        rowsAsText(db, "SELECT TSE_ID, TSE_SERIAL, TSE_SIG_ALGO, TSE_ZEITFORMAT, TSE_PUBLIC_KEY FROM Stamm_TSE"),
        ElementsAre("1|" + settings.GetINIValue(setting::TSE_SERIAL) + "|ecdsa-plain-SHA384|unixTime|" +
                    settings.GetINIValue(setting::TSE_PUBLIC_KEY)));
    EXPECT_TRUE(readFile(tseFile("certificate.der")).contains("not a certified device"));
    EXPECT_FALSE(QFile::permissions(tseFile("key.pem")) & (QFile::ReadGroup | QFile::ReadOther));

    addLine(1, articleLine("Eis \"Venezia\"", 1.5, 1234.5));
    EXPECT_THAT(tse->signedData, ElementsAre("1.5;\"Eis \"\"Venezia\"\"\";1234.50"));
    expectSoundJournal(db);
    db.execute("UPDATE TSE_Transaktionen SET TSE_VORGANGSDATEN = '1;\"Eis\";0.50'");
    EXPECT_EQ(journalFaults(db).size(), 1);
}

TEST_F(TseTest, TheClientIdIsTheSettingThenTheSerialNumberThenTheRegister)
{
    EXPECT_EQ(signer.clientId(), "1");
    db.insert("Stamm_Kassen", {{"Z_NR", 1}, {"KASSE_SERIENNR", "SN-7"}});
    EXPECT_EQ(signer.clientId(), "SN-7");
    settings.SetINIValue(setting::ClientID,
                         services.cipher.CryptString("Theke", CipherKey::Secret, CipherDirection::Encipher));
    EXPECT_EQ(signer.clientId(), "Theke");
}

TEST_F(TseTest, CountersGoOnAfterARestartAndAreNeverStartedAnew)
{
    EXPECT_EQ(order(), "1|1|");
    tse->start("left open by a kill");
    settings.SetINIValue(setting::Folder, "tse");
    EXPECT_EQ(signer.CheckTSEAtStart(), "");
    EXPECT_EQ(order(), "3|2|");
    expectSoundJournal(db);

    // The TSE keeps its counter file open: one removed meanwhile must not go on counting unseen.
    QFile::remove(tseFile("counters"));
    EXPECT_EQ(order(), "0|0|100: WORM_ERROR_STORAGE");
    replaceFile(tseFile("counters"), "");
    EXPECT_EQ(order(), "0|0|100: WORM_ERROR_STORAGE");
    EXPECT_EQ(signer.CheckTSEAtStart(), tseProblemText(TseCode::Storage));
    QFile::remove(tseFile("counters"));
    EXPECT_EQ(signer.CheckTSEAtStart(), tseProblemText(TseCode::Storage));
}

TEST_F(TseTest, ANewTseIsUsedOnlyOnceTheAdministratorHasConfirmedIt)
{
    settings.SetINIValue(setting::Folder, "tse");
    EXPECT_EQ(signer.CheckTSEAtStart(), "");
    EXPECT_EQ(order(), "1|1|");
    QDir(home.filePath("tse")).removeRecursively();
    EXPECT_THAT(signer.CheckTSEAtStart().toStdString(), testing::HasSubstr("andere Seriennummer"));
    EXPECT_FALSE(signer.unconfirmedSerial().isEmpty());
    EXPECT_THAT(order().toStdString(), testing::EndsWith("|0|2: WORM_ERROR_NO_WORM_CARD"))
        << "until then nothing is signed";

    actAs(99); // nobody with the right
    EXPECT_THROW(signer.confirmNewTse(), Failure);
    actAs(int(administratorId));
    EXPECT_EQ(signer.confirmNewTse(), "");
    EXPECT_EQ(services.audit.actions().filter("Neue TSE bestätigt").size(), 1);
    EXPECT_EQ(order(), "1|1|");
    EXPECT_EQ(signer.CheckTSEAtStart(), "") << "from now on it is this register's TSE";
}

TEST_F(TseTest, ACounterFileSetBackSignsNothingMoreAfterARestartToo)
{
    const auto counters = [](qint64 transaction, qint64 signature) {
        return QString("%1 %2\n").arg(transaction, 18, 10, QChar(u'0')).arg(signature, 18, 10, QChar(u'0'));
    };
    struct Case {
        qint64 transactionBack;
        qint64 signatureBack;
        const char* error;
    };
    const Case cases[] = {
        {1, 0, "Die Transaktionsnummer der TSE wiederholt sich oder geht zurück"},
        {3, 0, "Die Transaktionsnummer der TSE wiederholt sich oder geht zurück"},
        {0, 1, "Der Signaturzähler der TSE wiederholt sich oder geht zurück"},
    };
    settings.SetINIValue(setting::Folder, "tse");
    qint64 signedRows = 0;
    for (const Case& test : cases) {
        ASSERT_EQ(signer.CheckTSEAtStart(), "");
        order();
        const QStringList last = order().split(u'|'); // the number and the counter just used
        signedRows += 2;
        for (const bool restart : {false, true}) {
            replaceFile(tseFile("counters"),
                        counters(last[0].toLongLong() - test.transactionBack, last[1].toLongLong() - test.signatureBack)
                            .toLatin1());
            if (restart) {
                EXPECT_EQ(signer.CheckTSEAtStart(), "") << "the device alone cannot tell";
            }
            EXPECT_THAT(order().toStdString(), testing::EndsWith(test.error)) << test.error;
            EXPECT_FALSE(signer.blnTSEAktiv());
            EXPECT_THAT(order().toStdString(), testing::EndsWith("2: WORM_ERROR_NO_WORM_CARD"));
            EXPECT_EQ(db.value("SELECT COUNT(*) FROM TSE_Transaktionen WHERE TSE_TA_SIG <> ''").integer(), signedRows);
            signer.CheckTSEAtStart();
        }
        replaceFile(tseFile("counters"), counters(last[0].toLongLong() + 10, last[1].toLongLong() + 10).toLatin1());
    }
    expectSoundJournal(db);
}

TEST_F(TseTest, ANumberThatTheTseGaveAnotherRegisterIsNotGivenAgain)
{
    settings.SetINIValue(setting::Folder, "tse");
    EXPECT_EQ(signer.CheckTSEAtStart(), "");
    EXPECT_EQ(order(), "1|1|");
    // Another register signs with the same device, whose folder is then set back to an older copy.
    db.execute("INSERT INTO TSE_Transaktionen (Z_KASSE_ID, Z_NR, TSE_ID, TSE_TANR, TSE_TA_SIGZ, TSE_TA_SIG) "
               "SELECT '2', Z_NR, TSE_ID, 5, 5, 'signed' FROM Stamm_TSE");
    EXPECT_EQ(signer.CheckTSEAtStart(), "");
    EXPECT_THAT(order().toStdString(),
                testing::EndsWith("|Die Transaktionsnummer der TSE wiederholt sich oder geht zurück"));
    EXPECT_FALSE(signer.blnTSEAktiv());
}

TEST_F(TseTest, TheNextNumberLiesBeyondTheJournalsHighestNotItsLast)
{
    // A journal from a counter that was set back once: its last rows repeat numbers below its highest.
    settings.SetINIValue(setting::Folder, "tse");
    const struct {
        const char* counters; ///< the device's file, as an older copy left it
        const char* error;
    } cases[] = {
        {"000000000000000010 000000000000000060\n", "Die Transaktionsnummer der TSE wiederholt sich oder geht zurück"},
        {"000000000000000060 000000000000000010\n", "Der Signaturzähler der TSE wiederholt sich oder geht zurück"},
    };
    ASSERT_EQ(signer.CheckTSEAtStart(), "");
    EXPECT_EQ(order(), "1|1|");
    for (const qint64 number : {50, 2})
        db.execute("INSERT INTO TSE_Transaktionen (Z_KASSE_ID, Z_NR, TSE_ID, TSE_TANR, TSE_TA_SIGZ, TSE_TA_SIG) "
                   "SELECT '1', Z_NR, TSE_ID, ?, ?, 'signed' FROM Stamm_TSE",
                   {number, number});
    for (const auto& test : cases) {
        replaceFile(tseFile("counters"), test.counters);
        EXPECT_EQ(signer.CheckTSEAtStart(), "");
        EXPECT_THAT(order().toStdString(), testing::EndsWith(test.error));
        EXPECT_FALSE(signer.blnTSEAktiv());
    }
}

TEST(CounterFileTest, ASyncThatFailsOnItsOwnThreadFailsTheCaller)
{
    CounterFile file("/dev/null"); // takes writes, but refuses to sync them
    file.write({1, 1});
    EXPECT_THROW(file.syncMeanwhile().get(), Failure);
}

TEST_F(TseTest, RegistersThatShareAFolderShareItsCounters)
{
    constexpr int each = 20;
    const auto sign = [&] {
        SoftwareTse device(home.filePath("shared"), clock);
        device.selfTest();
        device.updateTime(0);
        for (int count = 0; count < each; ++count)
            device.finish("K", device.start("K").transactionNumber, "T", "D");
    };
    std::thread other(sign);
    sign();
    other.join();
    EXPECT_EQ(readFile(home.filePath("shared/counters")), "000000000000000040 000000000000000040\n");
}

TEST_F(TseTest, ASignatureMadeAheadServesOnlyTheFinishThatSignsTheSame)
{
    SoftwareTse device(home.filePath("ahead"), clock);
    SoftwareTse other(home.filePath("ahead"), clock);
    for (SoftwareTse* each : {&device, &other}) {
        each->selfTest();
        each->updateTime(clock.secondsSinceEpoch());
    }
    const TseIdentity identity = device.identity();
    const QByteArray serial = QByteArray::fromHex(identity.serial.toLatin1());
    const QByteArray publicKey = QByteArray::fromBase64(identity.publicKey.toLatin1());
    qint64 othersCounter = 0;
    struct Case {
        const char* expected;
        std::function<void()> meanwhile;
        const char* finished;
        qint64 counter;
    };
    const std::vector<Case> cases{
        {"D", [] {}, "D", 1},
        {"D", [] {}, "aborted", 2},
        {"D", [&] { clock.advance(1s); }, "D", 3},
        // the counter was drawn with the expectation, so the other register takes the next one
        {"D", [&] { othersCounter = other.finish("K", other.start("K").transactionNumber, "T", "D").signatureCounter; },
         "D", 4},
    };
    for (const Case& each : cases) {
        const qint64 number = device.start("K").transactionNumber;
        device.expectFinish("K", number, "T", each.expected);
        each.meanwhile();
        const TseReply reply = device.finish("K", number, "T", each.finished);
        EXPECT_EQ(reply.signatureCounter, each.counter);
        EXPECT_EQ(reply.time, clock.secondsSinceEpoch());
        EXPECT_TRUE(isValidSignature(
            publicKey, signedMessage({"K", "T", each.finished, number, serial, reply.signatureCounter, reply.time}),
            reply.signature))
            << each.counter;
    }
    EXPECT_EQ(othersCounter, 5);
    EXPECT_EQ(readFile(home.filePath("ahead/counters")), "000000000000000005 000000000000000005\n");
}

TEST_F(TseTest, AStartIsRetriedAndWhatStillFailsIsRecorded)
{
    using enum TseCode;
    struct Case {
        std::deque<TseCode> starts;
        std::deque<TseCode> finishes;
        const char* recorded;
    };
    const Case cases[] = {
        {{NoTimeSet}, {}, "1|1|"},
        {{NoTimeSet, TooManyTransactions}, {}, "2|2|"},
        {{Storage, TooManyTransactions}, {}, "0|0|103: WORM_ERROR_TOO_MANY_TRANSACTIONS"},
        {{}, {SigningFailed}, "3|0|104: WORM_ERROR_SIGNING_FAILED"},
        {{TooManyTransactions}, {}, "4|4|"}, // the one left open is finished first
    };
    for (const Case& test : cases) {
        tse->failingStarts = test.starts;
        tse->failingFinishes = test.finishes;
        EXPECT_EQ(order(), test.recorded);
    }
    EXPECT_EQ(tse->openCount, 0);
    expectSoundJournal(db);
}

TEST_F(TseTest, AFailedCheckSwitchesTheTseOffWithOneWarningAfterTheBooking)
{
    int warnings = 0;
    QObject::connect(&signer, &Signer::switchedOff, [&] {
        ++warnings;
        EXPECT_FALSE(db.inTransaction());
    });
    for (const auto untilCheckIsDue : {1h, 25h}) { // the time update, the self-test
        warnings = 0;
        tse->outage = TseCode::Ok;
        signer.CheckTSEAtStart(tse);
        clock.advance(untilCheckIsDue);
        EXPECT_TRUE(order().endsWith(u'|'));

        clock.advance(untilCheckIsDue);
        tse->outage = TseCode::SelfTestFailed;
        EXPECT_EQ(order(), "0|0|2: WORM_ERROR_NO_WORM_CARD");
        EXPECT_EQ(bookBill({articleLine("Pils", 1, 4.2)}).tseSignature, "");
        EXPECT_FALSE(signer.blnTSEAktiv());
        EXPECT_EQ(warnings, 1);
    }
    expectSoundJournal(db);
}

TEST_F(TseTest, TrainingReachesNeitherTheTseNorTheReceiptSetting)
{
    session.blnTrainingMode = true;
    EXPECT_EQ(order(), "0|0|2: WORM_ERROR_NO_WORM_CARD");
    SaveBon(till, paymentOf(1));
    EXPECT_TRUE(tse->signedData.isEmpty());
    EXPECT_EQ(settings.GetINIValue(setting::StartBonNummer), "00000");
}

TEST_F(TseTest, AnOrderLineThatIsRolledBackIsSignedAsTakenBack)
{
    {
        const Transaction abandoned(db);
        addLine(1, articleLine("Pils", 2, 4.2));
    }
    EXPECT_THAT(tse->signedData, ElementsAre("2;\"Pils\";4.20", "-2;\"Pils\";4.20"));
}

} // namespace
} // namespace morvel
