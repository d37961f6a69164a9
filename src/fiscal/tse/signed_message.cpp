#include "fiscal/tse/signed_message.h"

namespace morvel {

namespace {

enum class Tag : unsigned char {
    Integer = 0x02,
    Octets = 0x04,
    ObjectId = 0x06,
    Sequence = 0x30,
    Operation = 0x80,
    ClientId = 0x81,
    ProcessData = 0x82,
    ProcessType = 0x83,
    TransactionNumber = 0x85,
};

constexpr int messageVersion = 2;
constexpr const char* transactionLogOid = "04007f000703070101";     // 0.4.0.127.0.7.3.7.1.1
constexpr const char* ecdsaPlainSha384Oid = "04007f00070101040104"; // 0.4.0.127.0.7.1.1.4.1.4
constexpr int highBit = 0x80;

QByteArray bigEndian(qint64 number)
{
    QByteArray bytes;
    do
        bytes.prepend(static_cast<char>(number & 0xff));
    while ((number >>= 8) > 0);
    return bytes;
}

QByteArray element(Tag tag, const QByteArray& content)
{
    QByteArray length = bigEndian(content.size());
    if (content.size() >= highBit)
        length.prepend(static_cast<char>(highBit | length.size()));
    return static_cast<char>(tag) + length + content;
}

QByteArray element(Tag tag, qint64 number)
{
    QByteArray bytes = bigEndian(number);
    if (bytes.front() & highBit)
        bytes.prepend('\0'); // or it would read as negative
    return element(tag, bytes);
}

} // namespace

QByteArray signedMessage(const FinishedTransaction& transaction)
{
    QByteArray message = element(Tag::Integer, messageVersion);
    message += element(Tag::ObjectId, QByteArray::fromHex(transactionLogOid));
    message += element(Tag::Operation, "FinishTransaction");
    message += element(Tag::ClientId, transaction.clientId.toUtf8());
    message += element(Tag::ProcessData, transaction.processData.toUtf8());
    message += element(Tag::ProcessType, transaction.processType.toUtf8());
    message += element(Tag::TransactionNumber, transaction.transactionNumber);
    message += element(Tag::Octets, transaction.serial);
    message += element(Tag::Sequence, element(Tag::ObjectId, QByteArray::fromHex(ecdsaPlainSha384Oid)));
    message += element(Tag::Integer, transaction.signatureCounter);
    message += element(Tag::Integer, transaction.time);
    return message;
}

} // namespace morvel
