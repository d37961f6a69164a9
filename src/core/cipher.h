#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

struct evp_cipher_ctx_st;

namespace morvel {

/// What a text is enciphered for. Stored values depend on these numbers.
enum class CipherKey {
    Secret = 1, ///< passwords and the like in the settings file
    AuditLog,
    ProgrammingProtocol,
    MasterData,
    Staff,
    Customer,
    Voucher,
    Bill,
    SoldLine,
    Closing,
    OrderLine,
    CashCount,
};

enum class CipherDirection { Encipher, Decipher };

/// The program's keyed cipher (AES-256-SIV). Equal texts give equal results, so it also makes the check values.
class Cipher {
public:
    /// Makes the key file, readable by its owner only, when it is missing. Throws when it is damaged.
    explicit Cipher(const QString& keyFile);

    /// The enciphered form is a string of three-digit decimal codes. Deciphering throws for a text that was not
    /// enciphered with this key.
    QString CryptString(const QString& text, CipherKey key, CipherDirection direction) const;

    /// The Checkprotocol value of a row's text.
    QString checkValue(const QString& text, CipherKey key) const
    {
        return CryptString(text, key, CipherDirection::Encipher);
    }

    /// The key of the password hashes, derived from the key file's secret.
    QByteArray passwordKey() const;

private:
    QByteArray secret;
    /// Keyed for enciphering once; each value starts from a copy, which spares it the setting up.
    std::shared_ptr<const evp_cipher_ctx_st> keyed;
};

/// Bytes from the system's secure generator.
QByteArray randomBytes(int count);

} // namespace morvel
