#include "widgets/lists/list_export.h"

#include "core/failure.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/lists/touch_list.h"

#include <QDir>

namespace morvel {

void ExportListViewCSV(const QString& path, const TouchList& list, const CsvForm& form)
{
    const TableModelBase& table = *list.table();
    const int firstColumn = form.withoutFirstColumn ? 1 : 0;
    std::vector<QStringList> lines = {table.headerTexts().mid(firstColumn)};
    for (int row = 0; row < table.rowCount(); ++row) {
        if (!form.tickedRowsOnly || table.isChecked(row))
            lines.push_back(table.rowTexts(row).mid(firstColumn));
    }
    if (form.totals && form.totals->table()->rowCount() > 0)
        lines.push_back(form.totals->table()->rowTexts(0).mid(firstColumn));
    writeCsv(path, lines, {.lineEnd = form.lineEnd, .quoting = form.quoting});
}

ExportTexts exportedTo(const QString& fileName, ExportWording wording)
{
    const QString before = "Ihre Daten wurden erfolgreich in";
    return {fileName, wording == ExportWording::InThe ? before + " der" : before, "exportiert."};
}

bool exportCsvFile(QWidget* screen, const QString& folder, const ExportTexts& texts,
                   const std::function<void(const QString& path)>& write)
{
    // The proposed name brings the extension, so that the dialog's question about overwriting is about the real file.
    const QString proposed = QDir(folder).filePath(texts.fileName + "." + texts.extension);
    const QString filter = texts.extension + " (*." + texts.extension + ")";
    const QString path = ShowSaveFileDialog(screen, {"Ausgabedatei wählen", proposed, filter});
    if (path.isEmpty())
        return false;
    try {
        write(path);
    } catch (const Failure& failure) {
        inform(screen, failure.message(), "Export", MessageIcon::Error);
        return false;
    }
    inform(screen, texts.beforePath + " '" + path + "' " + texts.afterPath, "Export");
    return true;
}

bool exportCsvFile(QWidget* screen, const QString& folder, const ExportTexts& texts, const TouchList& list,
                   const CsvForm& form)
{
    return exportCsvFile(screen, folder, texts, [&](const QString& path) { ExportListViewCSV(path, list, form); });
}

} // namespace morvel
