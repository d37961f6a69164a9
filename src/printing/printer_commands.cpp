#include "printing/printer_commands.h"

#include "core/files.h"

#include <QStringList>

#include <vector>

namespace morvel {

namespace {

std::optional<char> byteOf(const QString& digits, int base)
{
    bool isNumber = false;
    const uint value = digits.toUInt(&isNumber, base);
    if (!isNumber || value > 255 || digits.contains(QChar::Null))
        return std::nullopt;
    return static_cast<char>(value);
}

std::vector<std::optional<char>> groupsOf(const QString& command)
{
    QStringList pieces = command.split(u')');
    pieces.removeLast();
    std::vector<std::optional<char>> groups;
    for (QString& piece : pieces) {
        const QString number = piece.remove(u'(').trimmed();
        groups.push_back(number.startsWith(u"&H", Qt::CaseInsensitive) ? byteOf(number.mid(2), 16) : parseByte(number));
    }
    return groups;
}

} // namespace

std::optional<char> parseByte(const QString& text)
{
    return byteOf(text, 10);
}

std::optional<QByteArray> parseCtrlSeq(const QString& command)
{
    QByteArray bytes;
    for (const std::optional<char> byte : groupsOf(command)) {
        if (!byte)
            return std::nullopt;
        bytes += *byte;
    }
    return bytes;
}

QByteArray DecodeCtrlSeq(const QString& command)
{
    return parseCtrlSeq(command).value_or(QByteArray());
}

void WriteCtrlSeqToPort(QByteArray& portBytes, const QString& command)
{
    for (const std::optional<char> byte : groupsOf(command)) {
        if (byte)
            portBytes += *byte;
    }
}

QString EncodeCharCodes(const QString& text)
{
    if (text.trimmed().isEmpty())
        return {};
    QString codes;
    for (const char byte : toAnsi(text))
        codes += QString::number(static_cast<uchar>(byte)) + "##";
    return codes;
}

QString DecodeCharCodes(const QString& codes)
{
    QByteArray bytes;
    for (const QString& piece : codes.split("##")) {
        if (const std::optional<char> byte = parseByte(piece))
            bytes += *byte;
    }
    return fromAnsi(bytes);
}

} // namespace morvel
