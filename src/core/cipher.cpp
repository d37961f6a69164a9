#include "core/cipher.h"

#include "core/failure.h"
#include "core/files.h"

#include <QFileInfo>

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <memory>

namespace morvel {

namespace {

constexpr int secretSize = 64;
constexpr int tagSize = 16;

const unsigned char* in(const QByteArray& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

unsigned char* out(QByteArray& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

/// Looked up once, not for every value that a bill or its lines check.
const EVP_CIPHER* sivCipher()
{
    static const std::unique_ptr<EVP_CIPHER, decltype(&EVP_CIPHER_free)> cipher(
        EVP_CIPHER_fetch(nullptr, "AES-256-SIV", nullptr), EVP_CIPHER_free);
    return cipher.get();
}

/// Enciphering fills the tag; deciphering checks it. A context keyed already for the direction is copied.
QByteArray transform(const QByteArray& secret, const EVP_CIPHER_CTX* keyed, CipherKey key, bool encipher,
                     const QByteArray& input, QByteArray& tag)
{
    const EVP_CIPHER* cipher = sivCipher();
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* context = owner.get();
    const auto purpose = static_cast<unsigned char>(key);
    QByteArray output(input.size(), 0);
    int length = 0;
    const bool done = cipher && context &&
                      (keyed ? EVP_CIPHER_CTX_copy(context, keyed)
                             : EVP_CipherInit_ex2(context, cipher, in(secret), nullptr, encipher, nullptr)) == 1 &&
                      (encipher || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_AEAD_SET_TAG, tagSize, tag.data()) == 1) &&
                      EVP_CipherUpdate(context, nullptr, &length, &purpose, 1) == 1 &&
                      EVP_CipherUpdate(context, out(output), &length, in(input), static_cast<int>(input.size())) == 1 &&
                      EVP_CipherFinal_ex(context, out(output), &length) == 1 &&
                      (!encipher || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_AEAD_GET_TAG, tagSize, tag.data()) == 1);
    if (!done)
        throw Failure("Ein verschlüsselter Wert passt nicht zum Schlüssel dieses Programmordners.");
    return output;
}

QString toCodes(const QByteArray& bytes)
{
    QByteArray codes;
    for (const unsigned char byte : bytes)
        codes.append(char('0' + byte / 100)).append(char('0' + byte / 10 % 10)).append(char('0' + byte % 10));
    return QString::fromLatin1(codes);
}

QByteArray fromCodes(const QString& codes)
{
    QByteArray bytes;
    for (qsizetype at = 0; at < codes.size(); at += 3)
        bytes += static_cast<char>(codes.mid(at, 3).toInt());
    return bytes;
}

} // namespace

Cipher::Cipher(const QString& keyFile)
{
    if (!QFileInfo::exists(keyFile))
        replaceFile(keyFile, randomBytes(secretSize), FileAccess::OwnerOnly);
    secret = readFile(keyFile);
    if (secret.size() != secretSize)
        throw Failure(QString("Die Schlüsseldatei \"%1\" ist beschädigt.").arg(keyFile));
    std::shared_ptr<EVP_CIPHER_CTX> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    const bool encipher = true;
    if (context && sivCipher() &&
        EVP_CipherInit_ex2(context.get(), sivCipher(), in(secret), nullptr, encipher, nullptr) == 1)
        keyed = std::move(context); // otherwise each value sets itself up, and says what fails
}

QByteArray Cipher::passwordKey() const
{
    static constexpr char purpose[] = "password hashes";
    QByteArray key(EVP_MAX_MD_SIZE, 0);
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), secret.constData(), static_cast<int>(secret.size()),
              reinterpret_cast<const unsigned char*>(purpose), sizeof purpose - 1, out(key), &length))
        throw Failure("Der Schlüssel der Passwörter kann nicht gebildet werden.");
    key.resize(length);
    return key;
}

QString Cipher::CryptString(const QString& text, CipherKey key, CipherDirection direction) const
{
    if (text.isEmpty())
        return "";
    if (direction == CipherDirection::Encipher) {
        QByteArray tag(tagSize, 0);
        const QByteArray body = transform(secret, keyed.get(), key, true, text.toUtf8(), tag);
        return toCodes(tag + body);
    }
    const QByteArray stored = fromCodes(text).leftJustified(tagSize + 1, 0);
    QByteArray tag = stored.left(tagSize);
    return QString::fromUtf8(transform(secret, nullptr, key, false, stored.mid(tagSize), tag));
}

QByteArray randomBytes(int count)
{
    QByteArray bytes(count, 0);
    if (RAND_bytes(out(bytes), count) != 1)
        throw Failure("Der Zufallsgenerator des Systems ist nicht verfügbar.");
    return bytes;
}

} // namespace morvel
