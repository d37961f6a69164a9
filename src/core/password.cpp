#include "core/password.h"

#include "core/cipher.h"
#include "core/failure.h"

#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace morvel {

namespace {

// The login finds the operator by password alone and so derives one hash per operator, many times a night. Each
// hash carries its own count, which can therefore be raised without touching the stored ones.
constexpr int rounds = 10'000;
constexpr int fewestRounds = 1'000;
constexpr int mostRounds = 1'000'000;
constexpr int saltSize = 16;
constexpr int hashSize = 32;
constexpr const char* keyedForm = "pbkdf2k";
constexpr const char* unkeyedForm = "pbkdf2";

/// What the rounds stretch: the password itself in the older form, its HMAC under the folder's secret now.
QByteArray keyed(const QString& password, const QByteArray& key)
{
    const QByteArray bytes = password.toUtf8();
    QByteArray mac(EVP_MAX_MD_SIZE, 0);
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), key.constData(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<size_t>(bytes.size()),
              reinterpret_cast<unsigned char*>(mac.data()), &length))
        throw Failure("Das Passwort kann nicht geprüft werden.");
    mac.resize(length);
    return mac;
}

QByteArray derive(const QByteArray& secret, const QByteArray& salt, int roundCount)
{
    QByteArray hash(hashSize, 0);
    if (PKCS5_PBKDF2_HMAC(secret.constData(), static_cast<int>(secret.size()),
                          reinterpret_cast<const unsigned char*>(salt.constData()), static_cast<int>(salt.size()),
                          roundCount, EVP_sha256(), hashSize, reinterpret_cast<unsigned char*>(hash.data())) != 1)
        throw Failure("Das Passwort kann nicht geprüft werden.");
    return hash;
}

QStringList fieldsOf(const QString& stored)
{
    const QStringList fields = stored.split(u'$');
    if (fields.size() != 4 || (fields[0] != keyedForm && fields[0] != unkeyedForm))
        return {};
    return fields;
}

} // namespace

QString hashPassword(const QString& password, const QByteArray& key)
{
    const QByteArray salt = randomBytes(saltSize);
    return QString(keyedForm) + '$' + QByteArray::number(rounds) + '$' + salt.toBase64() + '$' +
           derive(keyed(password, key), salt, rounds).toBase64();
}

bool isPasswordHash(const QString& stored)
{
    return !fieldsOf(stored).isEmpty();
}

bool isCurrentHash(const QString& stored)
{
    const QStringList fields = fieldsOf(stored);
    return !fields.isEmpty() && fields[0] == keyedForm && fields[1] == QString::number(rounds);
}

bool passwordMatches(const QString& password, const QString& storedHash, const QByteArray& key)
{
    const QStringList fields = fieldsOf(storedHash);
    if (fields.isEmpty())
        return false;
    bool isNumber = false;
    const int roundCount = fields[1].toInt(&isNumber);
    const QByteArray expected = QByteArray::fromBase64(fields[3].toLatin1());
    if (!isNumber || roundCount < fewestRounds || roundCount > mostRounds || expected.size() != hashSize)
        return false;
    const QByteArray secret = fields[0] == keyedForm ? keyed(password, key) : password.toUtf8();
    const QByteArray actual = derive(secret, QByteArray::fromBase64(fields[2].toLatin1()), roundCount);
    return CRYPTO_memcmp(actual.constData(), expected.constData(), hashSize) == 0;
}

} // namespace morvel
