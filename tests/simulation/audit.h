#pragma once

#include "simulation/ledger.h"

#include <QStringList>

// Compares what the program reports with the ledger.

namespace morvel::simulation {

/// The stored row of the ledger's last closing.
void expectClosingRow(Database& db, const Ledger& ledger);

/// The printed report of that closing.
void expectZReport(const QStringList& lines, const Ledger& ledger, bool drawerCounted);

/// Every period of the export, added up from its totals, its receipts and its positions; no TSE transaction
/// number twice.
void expectExport(const QString& folder, const std::vector<Tally>& closings);

} // namespace morvel::simulation
