#pragma once

#include "core/amounts.h"
#include "core/records/line_kind.h"
#include "core/records/printer_group.h"

#include <QString>

#include <vector>

namespace morvel {

/// One row of a bill, an order or a slip, followed in its list by its ingredient and side-dish rows. Each document
/// says which fields it reads.
struct PrintRow {
    QString plu; ///< or the lineKindCode
    QString name;
    double quantity = 0;
    double unitPrice = 0;
    Cents total = 0;
    double vatPercent = 0;
    int seat = 0; ///< 0 for none, as is the course
    int course = 0;
    PrinterGroup group = PrinterGroup::None;
    QString note; ///< the talon text

    LineKind kind() const { return lineKindOf(plu); }

    /// An ingredient or side dish of the row above.
    bool isExtra() const { return morvel::isExtra(kind()); }

    /// A delivery charge. The register books none, but bills that were taken over may hold them.
    bool isDelivery() const { return plu == u"DL"; }
};

using PrintRows = std::vector<PrintRow>;

} // namespace morvel
