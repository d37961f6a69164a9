#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// A device's commands are stored as texts of parenthesised numbers, one byte each: "(27)(64)" or "(&H1B)(&H40)".

namespace morvel {

/// What a user is told of a command text that is none.
inline constexpr const char* commandFormatHint = "Geben Sie jedes Byte als Zahl in Klammern ein, etwa (27)(64).";

/// A whole number from 0 to 255 as that byte.
std::optional<char> parseByte(const QString& text);

/// The bytes of a command text; nothing when one of its numbers is no byte. Text behind the last ")" is ignored.
std::optional<QByteArray> parseCtrlSeq(const QString& command);

/// Like parseCtrlSeq, but an invalid text gives no bytes.
QByteArray DecodeCtrlSeq(const QString& command);

/// Adds a command to the bytes bound for a drawer's own port, where only the numbers that are no byte are left out.
void WriteCtrlSeqToPort(QByteArray& portBytes, const QString& command);

/// The stored form of a customer display's command text: each character's ANSI code, followed by "##".
QString EncodeCharCodes(const QString& text);

/// The reverse of EncodeCharCodes; it skips a piece that is no code.
QString DecodeCharCodes(const QString& codes);

} // namespace morvel
