#include "core/audit_log.h"
#include "core/db/connection.h"
#include "core/db/transaction.h"
#include "core/failure.h"
#include "core/files.h"
#include "core/password.h"
#include "core/setting_keys.h"
#include "core/text_keys.h"
#include "support/core/core_rig.h"

#include <QDir>
#include <QFile>

#include <openssl/evp.h>

namespace morvel {

using ProgramFolderTest = RigTest<CoreRig>;

TEST_F(ProgramFolderTest, SettingsSurviveWhateverTheyHold)
{
    for (const char* value :
         {"Zeile 1\r\n[GLOBAL]\nKassenID=9", " Rand ", "\"zitiert\"", "data\\neu.ini", "ä=€;#", ""}) {
        settings.SetINIValue(setting::DiverseText1, value);
        EXPECT_EQ(Settings(services.folder.path("data\\config.ini")).GetINIValue(setting::DiverseText1), value);
    }
}

TEST_F(ProgramFolderTest, AChangeOnDiskIsSeenAndKeptByTheNextWrite)
{
    const QString path = services.folder.path("data/config.ini");
    replaceFile(path, "; Notiz\r\n[global]\r\nSMCURRENCY = \x80\r\n");
    EXPECT_EQ(settings.GetINIValue(setting::smCurrency), "€");

    settings.WriteDefaultConfig();
    EXPECT_EQ(settings.GetINIValue(setting::smCurrency), "€");
    EXPECT_EQ(settings.number(setting::TischMenge), 30);
    EXPECT_TRUE(readFile(path).startsWith("; Notiz"));
}

TEST_F(ProgramFolderTest, EveryWayOfChangingTheSettingsOnDiskIsSeenByTheNextRead)
{
    const QString path = services.folder.path("data/config.ini");
    const auto currency = [&] { return settings.GetINIValue(setting::smCurrency); };
    const auto writeInPlace = [&](const QByteArray& content) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(content), content.size());
    };

    replaceFile(path, "[global]\r\nSMCURRENCY=CHF\r\n");
    EXPECT_EQ(currency(), "CHF");
    writeInPlace("[global]\r\nSMCURRENCY=DM\r\n");
    EXPECT_EQ(currency(), "DM");
    Settings(path).SetINIValue(setting::smCurrency, "ATS");
    EXPECT_EQ(currency(), "ATS");
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(currency(), "ATS"); // kept for the next write
    writeInPlace("[global]\r\nSMCURRENCY=USD\r\n");
    EXPECT_EQ(currency(), "USD");
    settings.SetINIValue(setting::TischMenge, "12");
    EXPECT_EQ(Settings(path).GetINIValue(setting::smCurrency), "USD");
}

TEST_F(ProgramFolderTest, ADamagedSettingsFileIsReportedAndNeverReplaced)
{
    const QString path = services.folder.path("data/config.ini");
    const QByteArray damaged("[GLOBAL]\nKassenID=1\n\0\0\0", 23);
    replaceFile(path, damaged);

    EXPECT_EQ(settings.GetINIValue(setting::smCurrency), "EUR");
    EXPECT_THROW(settings.SetINIValue(setting::Bonnummer, "5"), Failure);
    EXPECT_THROW(Workplace(home.path(), clock), Failure);
    EXPECT_EQ(readFile(path), damaged);
}

TEST_F(ProgramFolderTest, ALostOrForeignDatabaseFileIsReportedAndNeverReplaced)
{
    const QString path = db.source().name;
    db.close();
    QFile::remove(path);
    EXPECT_THROW(OpenDatabase(Workplace(home.path(), clock).services()), DatabaseFailure);
    EXPECT_FALSE(QFile::exists(path));

    const QByteArray letter = QByteArray("Sehr geehrte Damen und Herren").repeated(100);
    replaceFile(path, letter);
    EXPECT_THROW(OpenDatabase(services), DatabaseFailure);
    EXPECT_EQ(readFile(path), letter);
}

TEST_F(ProgramFolderTest, SecretsAndDataAreForTheOwnerOnly)
{
    for (const char* file : {"config.ini", "cipher.key", "db_source.posdb", "db_source.posdb-wal", "protokol.posdb"})
        EXPECT_FALSE(QFile::permissions(home.filePath("data/") + file) & (QFile::ReadGroup | QFile::ReadOther)) << file;

    storeSource(services, {Engine::PostgreSql, "kasse", "wirt", "geheim;ä"});
    EXPECT_FALSE(readFile(home.filePath("data/config.ini")).contains("geheim"));
    EXPECT_EQ(configuredSource(services).password, "geheim;ä");

    const CoreRig other;
    other.settings.SetINIValues(
        {{setting::DBConn, "ODBC"}, {setting::DBPassword, settings.GetINIValue(setting::DBPassword)}});
    EXPECT_THROW(configuredSource(other.services), Failure);
}

TEST_F(ProgramFolderTest, ACheckValueIsTheSameEachTimeDependsOnItsPurposeAndDeciphersBack)
{
    const Cipher& cipher = services.cipher;
    const Cipher again(home.filePath("data/cipher.key"));
    for (const QString& text : {QString("Pils4,20"), QString("ä€\r\n;"), QString(300, u'x')}) {
        const QString value = cipher.checkValue(text, CipherKey::SoldLine);
        EXPECT_EQ(cipher.checkValue(text, CipherKey::SoldLine), value);
        EXPECT_EQ(again.checkValue(text, CipherKey::SoldLine), value);
        EXPECT_NE(cipher.checkValue(text, CipherKey::Bill), value);
        EXPECT_EQ(again.CryptString(value, CipherKey::SoldLine, CipherDirection::Decipher), text);
        EXPECT_THROW(cipher.CryptString(value, CipherKey::Bill, CipherDirection::Decipher), Failure);
    }
}

TEST_F(ProgramFolderTest, TextsFallBackOnTheBuiltInGerman)
{
    const QString path = home.filePath("language/custom.lng");
    const auto key = static_cast<Text>(157);
    const auto other = static_cast<Text>(478);
    EXPECT_EQ(Language(path).GetLangText(key), "Bediener: ");

    replaceFile(path, "[Strings]\n0157=\"Waiter: \"\n");
    EXPECT_EQ(Language(path).GetLangText(key), "Waiter: ");
    EXPECT_EQ(Language(path).GetLangText(other), services.texts.GetLangText(other));
}

TEST_F(ProgramFolderTest, AnAuditRowWaitsForTheCommit)
{
    {
        const Transaction abandoned(db);
        WriteAuswertung(services, "verworfen");
    }
    Transaction transaction(db);
    WriteAuswertung(services, "gebucht");
    EXPECT_EQ(services.audit.actions(), QStringList());
    transaction.commit();
    EXPECT_EQ(services.audit.actions(), QStringList{"gebucht"});
}

TEST_F(ProgramFolderTest, AuditRowsKeepTheOrderOfTheirActionsAndAreAllWrittenWhenTheLogCloses)
{
    const QStringList before = services.audit.actions();
    QStringList appended;
    {
        AuditLog log(services.folder, services.clock, services.cipher);
        for (int action = 0; action < 300; ++action) {
            appended << QString("Aktion %1").arg(action);
            if (action % 10 == 0) {
                appended << "und noch eine";
                log.appendAll(appended.mid(appended.size() - 2));
            } else {
                log.append(appended.back());
            }
        }
    } // closed at once, with rows still on their way
    EXPECT_EQ(AuditLog(services.folder, services.clock, services.cipher).actions(), before + appended);
}

TEST_F(ProgramFolderTest, ItsFoldersAreTheOwnersAlone)
{
    QDir(home.path()).mkdir("tse");
    QFile::setPermissions(home.filePath("tse"), QFile::Permissions(0x7755));
    QFile::setPermissions(home.path(), QFile::Permissions(0x7755));
    const Workplace again(home.path(), clock);
    const QFile::Permissions others = QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    for (const char* folder : {".", "data", "language", "tse"})
        EXPECT_FALSE(QFile::permissions(home.filePath(folder)) & others) << folder;
}

TEST(Passwords, AreSaltedKeyedAndMatchOnlyThemselves)
{
    const QByteArray key = "the folder's secret";
    const QString stored = hashPassword("1234", key);
    EXPECT_NE(stored, hashPassword("1234", key));
    EXPECT_TRUE(isCurrentHash(stored));
    EXPECT_TRUE(passwordMatches("1234", stored, key));
    EXPECT_FALSE(passwordMatches("1234", stored, "another folder's secret")) << "the database alone gives nothing";
    EXPECT_FALSE(passwordMatches("12345", stored, key));
    EXPECT_FALSE(passwordMatches(stored, stored, key));
    EXPECT_FALSE(passwordMatches("", "pbkdf2$1$$", key));
}

TEST(Passwords, AnOlderHashStillMatchesAndATamperedRoundCountIsRefused)
{
    const auto unkeyed = [](const QByteArray& password, int rounds) {
        const QByteArray salt = "0123456789abcdef";
        QByteArray hash(32, 0);
        PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), int(salt.size()), rounds, EVP_sha256(),
                          32, reinterpret_cast<unsigned char*>(hash.data()));
        return QString("pbkdf2$%1$%2$%3").arg(rounds).arg(salt.toBase64(), hash.toBase64());
    };
    const QString older = unkeyed("1234", 10'000);
    EXPECT_TRUE(passwordMatches("1234", older, "any key"));
    EXPECT_FALSE(isCurrentHash(older));
    EXPECT_FALSE(passwordMatches("1234", unkeyed("1234", 999), "any key"));
    EXPECT_FALSE(passwordMatches("1234", QString(older).replace("$10000$", "$ten$"), "any key"));
    EXPECT_FALSE(passwordMatches("1234", QString(older).replace("$10000$", "$2000000000$"), "any key"))
        << "would hold the login up for hours";
}

TEST(AnsiText, EveryByteComesBack)
{
    QByteArray all;
    for (int code = 0; code < 256; ++code)
        all += static_cast<char>(code);
    EXPECT_EQ(toAnsi(fromAnsi(all)), all);
    EXPECT_EQ(toAnsi("€ü„Ÿ✓"), "\x80\xFC\x84\x9F?");
}

} // namespace morvel
