#include "core/files.h"

#include "core/failure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace morvel {

namespace {

// The codes 128 to 159, where Windows-1252 differs from Latin-1.
constexpr QStringView ansiExtras = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
constexpr int firstAnsiExtra = 128;

/// A rename survives a power cut only once its folder is on the disk too.
void syncFolderOf(const QString& path)
{
    const int folder = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_CLOEXEC);
    if (folder < 0)
        return;
    ::fsync(folder);
    ::close(folder);
}

} // namespace

QByteArray readFile(const QString& path)
{
    QFile file(path);
    const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (!file.isOpen() || file.error() != QFileDevice::NoError)
        throw Failure(QString("Die Datei \"%1\" kann nicht gelesen werden.\n%2").arg(path, file.errorString()));
    return content;
}

void replaceFile(const QString& path, const QByteArray& content, FileAccess access)
{
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) &&
                         (access == FileAccess::Usual || file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) &&
                         file.write(content) == content.size() && file.flush() && file.commit();
    if (!written)
        throw Failure(QString("Die Datei \"%1\" kann nicht geschrieben werden.\n%2").arg(path, file.errorString()));
    syncFolderOf(path);
}

void replaceFileInPieces(const QString& path,
                         const std::function<void(const std::function<void(const QByteArray& piece)>& put)>& write)
{
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly);
    if (written)
        write([&](const QByteArray& piece) { written = written && file.write(piece) == piece.size(); });
    if (!written || !file.flush() || !file.commit())
        throw Failure(QString("Die Datei \"%1\" kann nicht geschrieben werden.\n%2").arg(path, file.errorString()));
    syncFolderOf(path);
}

void createNewFile(const QString& path, const QByteArray& content)
{
    const QByteArray name = QFile::encodeName(path);
    const int descriptor = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0)
        throw Failure(QString("Die Datei \"%1\" kann nicht angelegt werden.\n%2").arg(path, qt_error_string(errno)));
    bool written = true;
    for (qsizetype done = 0; written && done < content.size();) {
        const ssize_t count =
            ::write(descriptor, content.constData() + done, static_cast<size_t>(content.size() - done));
        written = count > 0 || (count < 0 && errno == EINTR);
        done += std::max<ssize_t>(count, 0);
    }
    written = ::fsync(descriptor) == 0 && written;
    const QString reason = qt_error_string(errno);
    ::close(descriptor);
    if (!written) {
        ::unlink(name.constData());
        throw Failure(QString("Die Datei \"%1\" kann nicht geschrieben werden.\n%2").arg(path, reason));
    }
    syncFolderOf(path);
}

void ensureFolder(const QString& path)
{
    if (!QDir().mkpath(path))
        throw Failure(QString("Der Ordner \"%1\" kann nicht angelegt werden.").arg(path));
}

QByteArray toAnsi(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar character : text) {
        if (character.unicode() < 256)
            bytes += static_cast<char>(character.unicode());
        else if (const qsizetype extra = ansiExtras.indexOf(character); extra >= 0)
            bytes += static_cast<char>(firstAnsiExtra + extra);
        else
            bytes += '?';
    }
    return bytes;
}

QString fromAnsi(const QByteArray& bytes)
{
    QString text = QString::fromLatin1(bytes);
    for (QChar& character : text) {
        const int extra = character.unicode() - firstAnsiExtra;
        if (extra >= 0 && extra < ansiExtras.size())
            character = ansiExtras[extra];
    }
    return text;
}

QString decodeText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? fromAnsi(bytes) : text;
}

QString ReadWholeFile(const QString& path)
{
    QString text = decodeText(readFile(path));
    while (text.endsWith(u' '))
        text.chop(1);
    qsizetype start = 0;
    while (start < text.size() && text[start] == u' ')
        ++start;
    return text.mid(start);
}

void WriteAppFile(const QString& path, const QString& text)
{
    QString lines = text;
    lines.replace("\r\n", "\n").replace(u'\n', QStringLiteral("\r\n"));
    replaceFile(path, toAnsi(lines + "\r\n"));
}

QString ReadAppFile(const QString& path)
{
    QString text = decodeText(readFile(path));
    if (text.endsWith("\r\n"))
        text.chop(2);
    else if (text.endsWith(u'\n'))
        text.chop(1);
    return text.replace("\r\n", "\n");
}

} // namespace morvel
