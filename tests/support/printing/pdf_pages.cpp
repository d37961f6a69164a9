#include "support/printing/pdf_pages.h"

#include "support/printing/captured_devices.h"

#include <QProcess>

#include <stdexcept>

namespace morvel {

QList<QStringList> pdfPages(const QString& path)
{
    QProcess reader;
    reader.start("pdftotext", {"-layout", "-enc", "UTF-8", path, "-"});
    if (!reader.waitForFinished() || reader.exitCode() != 0)
        throw std::runtime_error("pdftotext cannot read " + path.toStdString());

    QStringList pageTexts = QString::fromUtf8(reader.readAllStandardOutput()).split(u'\f');
    pageTexts.removeLast();
    QList<QStringList> pages;
    for (const QString& text : pageTexts)
        pages << readableLines(text);
    return pages;
}

} // namespace morvel
