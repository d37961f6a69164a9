#pragma once

#include "core/db/value.h"
#include "core/report_row.h"

#include <QStringList>

#include <optional>
#include <vector>

// Bills written straight into their tables, for cases that need exact rows rather than a real booking.

namespace morvel {

struct Services;

struct StoredLine {
    double quantity = 1;
    double price = 0;
    double rate = 19;
    const char* plu = "1";
    Id category = 1;
    Id voidReason = 0;
    int mode = 1;
    std::optional<QString> name = "Artikel";
    bool voidedLater = false; ///< the line's own `Storno` flag
};

struct StoredBill {
    std::vector<StoredLine> lines = {};
    const char* kind = " ";
    const char* method = "Bar";
    double tip = 0;
    std::optional<int> guests = 1;
    Id personalId = 2;
    QDateTime date = {}; ///< a minute ago unless given
};

void storeBill(const Services& services, const StoredBill& bill);

/// The rows that hold words, each as "label|value" with its blanks reduced; a category's number stands before it.
QStringList wordsOf(const ReportRows& report);

/// The rows below a heading, up to the next line across the report.
QStringList sectionOf(const ReportRows& report, const QString& heading);

} // namespace morvel
