#include "core/password.h"

#include "core/cipher.h"
#include "core/failure.h"

#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace morvel {

namespace {

// The login finds the operator by password alone and so derives one hash per operator, many times a night. Each
// hash carries its own count, which can therefore be raised without touching the stored ones.
constexpr int rounds = 10'000;
constexpr int saltSize = 16;
constexpr int hashSize = 32;

QByteArray derive(const QString& password, const QByteArray& salt, int roundCount)
{
    const QByteArray bytes = password.toUtf8();
    QByteArray hash(hashSize, 0);
    if (PKCS5_PBKDF2_HMAC(bytes.constData(), static_cast<int>(bytes.size()),
                          reinterpret_cast<const unsigned char*>(salt.constData()), static_cast<int>(salt.size()),
                          roundCount, EVP_sha256(), hashSize, reinterpret_cast<unsigned char*>(hash.data())) != 1)
        throw Failure("Das Passwort kann nicht geprüft werden.");
    return hash;
}

} // namespace

QString hashPassword(const QString& password)
{
    const QByteArray salt = randomBytes(saltSize);
    return "pbkdf2$" + QByteArray::number(rounds) + '$' + salt.toBase64() + '$' +
           derive(password, salt, rounds).toBase64();
}

bool isPasswordHash(const QString& stored)
{
    return stored.startsWith("pbkdf2$") && stored.count(u'$') == 3;
}

bool passwordMatches(const QString& password, const QString& storedHash)
{
    if (!isPasswordHash(storedHash))
        return false;
    const QStringList fields = storedHash.split(u'$');
    const int roundCount = fields[1].toInt();
    const QByteArray expected = QByteArray::fromBase64(fields[3].toLatin1());
    if (roundCount < 1 || expected.size() != hashSize)
        return false;
    const QByteArray actual = derive(password, QByteArray::fromBase64(fields[2].toLatin1()), roundCount);
    return CRYPTO_memcmp(actual.constData(), expected.constData(), hashSize) == 0;
}

} // namespace morvel
