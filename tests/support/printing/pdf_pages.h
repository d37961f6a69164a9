#pragma once

#include <QStringList>

namespace morvel {

/// The text of each page of a PDF file, line by line, with blanks reduced to single ones.
QList<QStringList> pdfPages(const QString& path);

} // namespace morvel
