#include "fiscal/tse/signing_key.h"

#include "core/failure.h"
#include "core/version.h"

#include <openssl/core_names.h>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <ctime>
#include <utility>

namespace morvel {

namespace {

constexpr const char* curve = "brainpoolP384r1";
constexpr int numberBytes = 48;
constexpr int certificateDays = 20 * 365;

void require(bool succeeded)
{
    if (!succeeded)
        throw Failure("Der Schlüssel der TSE kann nicht verwendet werden.");
}

template <class T, class Free>
std::unique_ptr<T, Free> owned(T* object, Free free)
{
    require(object != nullptr);
    return {object, free};
}

const unsigned char* bytesOf(const QByteArray& array)
{
    return reinterpret_cast<const unsigned char*>(array.constData());
}

unsigned char* roomIn(QByteArray& array)
{
    return reinterpret_cast<unsigned char*>(array.data());
}

template <class T>
QByteArray toDer(const T* object, int (*encode)(const T*, unsigned char**))
{
    const int size = encode(object, nullptr);
    require(size > 0);
    QByteArray der(size, 0);
    unsigned char* next = roomIn(der);
    encode(object, &next);
    return der;
}

QByteArray plainSignature(const QByteArray& der)
{
    const unsigned char* next = bytesOf(der);
    const auto numbers = owned(d2i_ECDSA_SIG(nullptr, &next, der.size()), ECDSA_SIG_free);
    QByteArray plain(2 * numberBytes, 0);
    require(BN_bn2binpad(ECDSA_SIG_get0_r(numbers.get()), roomIn(plain), numberBytes) > 0);
    require(BN_bn2binpad(ECDSA_SIG_get0_s(numbers.get()), roomIn(plain) + numberBytes, numberBytes) > 0);
    return plain;
}

QByteArray derSignature(const QByteArray& plain)
{
    const auto numbers = owned(ECDSA_SIG_new(), ECDSA_SIG_free);
    require(ECDSA_SIG_set0(numbers.get(), BN_bin2bn(bytesOf(plain), numberBytes, nullptr),
                           BN_bin2bn(bytesOf(plain) + numberBytes, numberBytes, nullptr)) == 1);
    return toDer(numbers.get(), i2d_ECDSA_SIG);
}

/// Null for bytes that are no point of the curve.
EVP_PKEY* keyOfPoint(QByteArray point)
{
    QByteArray group = curve;
    OSSL_PARAM parameters[] = {
        OSSL_PARAM_construct_utf8_string(OSSL_PKEY_PARAM_GROUP_NAME, group.data(), 0),
        OSSL_PARAM_construct_octet_string(OSSL_PKEY_PARAM_PUB_KEY, point.data(), static_cast<size_t>(point.size())),
        OSSL_PARAM_construct_end(),
    };
    const auto context = owned(EVP_PKEY_CTX_new_from_name(nullptr, "EC", nullptr), EVP_PKEY_CTX_free);
    require(EVP_PKEY_fromdata_init(context.get()) == 1);
    EVP_PKEY* key = nullptr;
    EVP_PKEY_fromdata(context.get(), &key, EVP_PKEY_PUBLIC_KEY, parameters);
    return key;
}

} // namespace

SigningKey::SigningKey(evp_pkey_st* owned) : key(owned, EVP_PKEY_free)
{
    require(owned != nullptr);
}

SigningKey SigningKey::generate()
{
    return SigningKey(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", curve));
}

SigningKey SigningKey::fromPem(const QByteArray& pem)
{
    const auto source = owned(BIO_new_mem_buf(pem.constData(), static_cast<int>(pem.size())), BIO_free);
    const auto neverAskForPassword = [](char*, int, int, void*) { return -1; };
    return SigningKey(PEM_read_bio_PrivateKey(source.get(), nullptr, neverAskForPassword, nullptr));
}

QByteArray SigningKey::toPem() const
{
    const auto target = owned(BIO_new(BIO_s_mem()), BIO_free);
    require(PEM_write_bio_PrivateKey(target.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1);
    char* text = nullptr;
    const long size = BIO_get_mem_data(target.get(), &text);
    return {text, size};
}

QByteArray SigningKey::publicKey() const
{
    QByteArray point(1 + 2 * numberBytes, 0);
    size_t size = 0;
    require(EVP_PKEY_get_octet_string_param(key.get(), OSSL_PKEY_PARAM_ENCODED_PUBLIC_KEY, roomIn(point),
                                            static_cast<size_t>(point.size()), &size) == 1);
    require(std::cmp_equal(size, point.size()));
    return point;
}

QByteArray SigningKey::sign(const QByteArray& message) const
{
    const auto context = owned(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    QByteArray der(EVP_PKEY_get_size(key.get()), 0);
    auto size = static_cast<size_t>(der.size());
    require(EVP_DigestSignInit(context.get(), nullptr, EVP_sha384(), nullptr, key.get()) == 1);
    require(EVP_DigestSign(context.get(), roomIn(der), &size, bytesOf(message), static_cast<size_t>(message.size())) ==
            1);
    return plainSignature(der);
}

QByteArray SigningKey::selfSignedCertificate(qint64 validFromUnixSeconds) const
{
    const auto certificate = owned(X509_new(), X509_free);
    X509* fields = certificate.get();
    X509_NAME* name = X509_get_subject_name(fields);
    const std::pair<const char*, const char*> entries[] = {
        {"O", programName},
        {"OU", "Not lawful for live trading in Germany"},
        {"CN", "Software TSE - not a certified device"},
    };
    for (const auto& [field, text] : entries)
        require(X509_NAME_add_entry_by_txt(name, field, MBSTRING_ASC, bytesOf(text), -1, -1, 0) == 1);

    std::time_t from = validFromUnixSeconds;
    require(ASN1_INTEGER_set(X509_get_serialNumber(fields), 1) == 1 && X509_set_issuer_name(fields, name) == 1);
    require(X509_time_adj_ex(X509_getm_notBefore(fields), 0, 0, &from) &&
            X509_time_adj_ex(X509_getm_notAfter(fields), certificateDays, 0, &from));
    require(X509_set_pubkey(fields, key.get()) == 1 && X509_sign(fields, key.get(), EVP_sha384()) > 0);
    return toDer(fields, i2d_X509);
}

bool isValidSignature(const QByteArray& publicKey, const QByteArray& message, const QByteArray& signature)
{
    const std::shared_ptr<EVP_PKEY> key(keyOfPoint(publicKey), EVP_PKEY_free);
    if (!key || signature.size() != 2 * numberBytes)
        return false;
    const QByteArray der = derSignature(signature);
    const auto context = owned(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    require(EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha384(), nullptr, key.get()) == 1);
    return EVP_DigestVerify(context.get(), bytesOf(der), static_cast<size_t>(der.size()), bytesOf(message),
                            static_cast<size_t>(message.size())) == 1;
}

} // namespace morvel
