#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace morvel {

class Database;
struct Services;

/// A voucher read from an import file: the line it stands on and its two fields as written.
struct ImportedVoucher {
    int line = 0; ///< from 1
    QString number;
    QString value;
};

/// The lines of a voucher file as their fields: UTF-8 where valid, else ANSI; lines end at CR LF or LF, blanks around
/// the file and each field go, a byte-order mark too, and an empty last line is no line. A file beyond the reader's
/// bounds throws a Failure.
std::vector<QStringList> linesOfVoucherFile(const QByteArray& bytes);

/// The vouchers of the file's lines, in file order; fields are numbered from 1, and 0 or a missing field gives "".
std::vector<ImportedVoucher> vouchersOfLines(const std::vector<QStringList>& lines, bool firstIsHeader, int numberField,
                                             int valueField);

/// Why each would not be stored, "" where it would: a missing number, a value that is no number above 0, a number
/// stored already, whatever its status, or given in an earlier row.
QStringList importRefusals(Database& db, const std::vector<ImportedVoucher>& vouchers);

/// Stores them as open vouchers of the logged-in operator, each with its audit row, all or none, and returns how
/// many. Throws when one of them is refused by now.
int importVouchers(const Services& services, const std::vector<ImportedVoucher>& vouchers);

} // namespace morvel
