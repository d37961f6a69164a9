#pragma once

#include "core/csv.h"

#include <QString>

#include <functional>

class QWidget;

namespace morvel {

class TouchList;

/// What of a list goes into its file. The default is every column of every row.
struct CsvForm {
    bool withoutFirstColumn = false;
    bool tickedRowsOnly = false;
    const TouchList* totals = nullptr; ///< its first row becomes the last line
    CsvLineEnd lineEnd = CsvLineEnd::Separator;
    CsvQuoting quoting = CsvQuoting::None;
};

/// Writes the headers and then the rows, in the order and with the texts shown. Throws when that fails.
void ExportListViewCSV(const QString& path, const TouchList& list, const CsvForm& form = {});

/// How an export proposes its file and confirms it: "before 'path' after".
struct ExportTexts {
    QString fileName; ///< without extension
    QString beforePath;
    QString afterPath;
    QString extension = "csv"; ///< also of the dialog's filter
};

/// How the usual confirmation names the file's place: "… erfolgreich in '…'" or "… erfolgreich in der '…'".
enum class ExportWording { In, InThe };

/// The usual confirmation, "Ihre Daten wurden erfolgreich in 'path' exportiert.", of a file proposed as `fileName`.
ExportTexts exportedTo(const QString& fileName, ExportWording wording = ExportWording::In);

/// The export of any office screen, CSV or another text file: asks for the file in `folder`, has `write` write it, and
/// confirms only once the file is complete. A failure to write is shown as a message, and the file stays as it was.
/// True when a file was written.
bool exportCsvFile(QWidget* screen, const QString& folder, const ExportTexts& texts,
                   const std::function<void(const QString& path)>& write);

/// The same for a list as shown; an empty list writes its header line.
bool exportCsvFile(QWidget* screen, const QString& folder, const ExportTexts& texts, const TouchList& list,
                   const CsvForm& form = {});

} // namespace morvel
