#pragma once

#include <QByteArray>

#include <memory>

struct evp_pkey_st;

namespace morvel {

/// An ECDSA key on brainpoolP384r1 that signs SHA-384 digests. Failures of OpenSSL throw.
class SigningKey {
public:
    static constexpr const char* algorithm = "ecdsa-plain-SHA384";

    static SigningKey generate();
    static SigningKey fromPem(const QByteArray& pem);

    /// The private key.
    QByteArray toPem() const;

    /// The uncompressed point.
    QByteArray publicKey() const;

    /// r followed by s.
    QByteArray sign(const QByteArray& message) const;

    /// An X.509 certificate in DER form that says what kind of device this is not.
    QByteArray selfSignedCertificate(qint64 validFromUnixSeconds) const;

private:
    explicit SigningKey(evp_pkey_st* owned);

    std::shared_ptr<evp_pkey_st> key;
};

/// Whether the holder of the public key made the signature; both in the forms that SigningKey gives.
bool isValidSignature(const QByteArray& publicKey, const QByteArray& message, const QByteArray& signature);

} // namespace morvel
