#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace morvel {

/// Who may read a file that is written.
enum class FileAccess { Usual, OwnerOnly };

/// The bytes of a file. Throws when it cannot be read.
QByteArray readFile(const QString& path);

/// Replaces the file in one step and durably, so that a crash or a full disk leaves the old content. Throws.
void replaceFile(const QString& path, const QByteArray& content, FileAccess access = FileAccess::Usual);
/// `replaceFile` for content made a piece at a time, so that a long file is never held whole: `write` hands each
/// piece to `put`. The file is complete or, when this throws, as it was.
void replaceFileInPieces(const QString& path,
                         const std::function<void(const std::function<void(const QByteArray& piece)>& put)>& write);

/// Creates the folder and its parents. Throws.
void ensureFolder(const QString& path);

/// Writes a new file, readable by its owner only, and throws when the name is taken: a link of that name is never
/// followed, an existing file never replaced. A failed write leaves no file.
void createNewFile(const QString& path, const QByteArray& content);

/// Windows-1252, the "ANSI" of data files, exports and printers. A character that it lacks becomes "?". The five
/// unassigned codes, 129 among them, pass through unchanged.
QByteArray toAnsi(const QString& text);
QString fromAnsi(const QByteArray& bytes);

/// Text from a file that a person may have edited: UTF-8 where the bytes are valid as such, else ANSI.
QString decodeText(const QByteArray& bytes);

/// The text of a file without blanks at both ends. Throws when it cannot be read.
QString ReadWholeFile(const QString& path);

/// Writes a text file of data/, such as a receipt's header or footer, as a person would: the text in Windows-1252,
/// its lines ended by CR LF, and one line end after the last. Throws.
void WriteAppFile(const QString& path, const QString& text);

/// The text of such a file for editing: lines ended by "\n", without the one final line end that `WriteAppFile`
/// adds, so that opening and saving a file leaves it as it was. Throws when it cannot be read.
QString ReadAppFile(const QString& path);

} // namespace morvel
