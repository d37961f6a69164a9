#include "core/cipher.h"
#include "core/failure.h"
#include "core/files.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace morvel {
namespace {

TEST(Cipher, GivesTheStandardSivValuesForEachPurposeAndTakesThemBack)
{
    const QTemporaryDir folder;
    QByteArray secret;
    for (char byte = 0; byte < 64; ++byte)
        secret += byte;
    replaceFile(folder.filePath("key"), secret);
    const Cipher cipher(folder.filePath("key"));

    // AES-SIV with the purpose as its one associated datum, the tag first, each byte as three digits.
    const QString text = "Pils | 3,60 €";
    const QString audit =
        "150003102158175076016207162243098175133195036235217179208181003214211095018109082088138176060";
    for (int round = 0; round < 2; ++round) // the keyed cipher serves one text after another
        EXPECT_EQ(cipher.checkValue(text, CipherKey::AuditLog), audit);
    EXPECT_EQ(cipher.CryptString(text, CipherKey::Secret, CipherDirection::Encipher),
              "213146017153171249114163033185067004111203049163092070176150059116018049021070202210249020036");

    EXPECT_EQ(cipher.CryptString(audit, CipherKey::AuditLog, CipherDirection::Decipher), text);
    EXPECT_THROW(cipher.CryptString(audit, CipherKey::Secret, CipherDirection::Decipher), Failure);
    QString tampered = audit;
    tampered[tampered.size() - 1] = u'1';
    EXPECT_THROW(cipher.CryptString(tampered, CipherKey::AuditLog, CipherDirection::Decipher), Failure);
    EXPECT_EQ(cipher.CryptString(audit, CipherKey::AuditLog, CipherDirection::Decipher), text);
}

} // namespace
} // namespace morvel
