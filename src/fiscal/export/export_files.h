#pragma once

#include <vector>

namespace morvel {

/// One column of an exported file, named like the journal's.
struct ExportColumn {
    const char* name;
    bool numeric;
    int size; ///< the decimals of a number, the greatest length of a text
};

/// One file of the DSFinV-K export and the journal table that fills it.
struct ExportFile {
    const char* fileName;
    const char* table;
    std::vector<ExportColumn> columns;
};

/// The one description from which the files and their index are written, in the format's order.
std::vector<ExportFile> exportFiles();

} // namespace morvel
