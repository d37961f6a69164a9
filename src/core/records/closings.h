#pragma once

#include "core/db/steady_read.h"
#include "core/db/value.h"
#include "core/records/operator_code.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace morvel {

class Database;
struct Services;

/// The closing number of rows that wait for the next closing: the cash count and the tables still open.
inline constexpr Id PendingZNr = 9999999;

/// The figures that a day closing stores, named like their columns.
struct UmsatzTotals {
    qint64 MengeRechnung = 0;
    qint64 MengeWare = 0;
    double TotalSum = 0;
    double TotalMwSt = 0;
    double TotalSumBar = 0;
    double TotalMwStBar = 0;
    double TotalSumEC = 0;
    double TotalMwStEC = 0;
    double TotalKundenRabatt = 0;
    qint64 StornoWare = 0;
    double StornoSum = 0;
    double StornoMwSt = 0;
    qint64 Eingabe = 0; ///< number of deposits
    double EingabeSum = 0;
    qint64 Ausgabe = 0;              ///< number of withdrawals
    double AusgabeSum = 0;           ///< negative
    double TotalMengeGutscheine = 0; ///< vouchers sold
    double TotalSumGutscheine = 0;
    double TotalMengeGutscheineEin = 0; ///< vouchers redeemed
    double TotalSumGutscheineEin = 0;
    double TotalMengeGS = 0; ///< vouchers still open
    double TotalSumGS = 0;
    double Startgeld = 0;     ///< cash at the start of the period
    double Kassenbestand = 0; ///< cash at its end
};

/// A row of tbl_zabschlag.
struct Closing : UmsatzTotals {
    Id ID = 0;
    Id Nr = 0; ///< also the Z_NR of the period's journal rows
    QDateTime DatumVon;
    QDateTime DatumBis;
    OperatorCode PersonalID = 0;
    QString PersonalName;
    QString KassenID;
    QString RNummer; ///< the last receipt number
    QString BNummer; ///< the last order-slip number
    QString Z_START_ID;
    QString Z_ENDE_ID;
};

/// For queries of one's own that select whole rows.
Closing readClosing(const Row& row);

std::optional<Closing> findClosing(Database& db, Id number);

/// The last closing's number, Null before the first; the index answers it.
inline constexpr SteadyRead lastClosingRead("SELECT MAX(Nr) FROM tbl_zabschlag");

/// The number of the open period, which its closing will get: one above the highest so far.
Id GetNextZAbschlagNr(Database& db);
/// For a transaction that has read the open period's number from a row that only the open period holds.
void knowOpenPeriod(Database& db, Id period);

/// The start of the open period: the last closing, else the oldest open bill, else now.
QDateTime GetLastZDate(const Services& services);

/// The cash left at the last closing; 0 before the first.
double GetLastKassenbestand(Database& db);

/// The row alone, with its check value; SaveZAbschlag makes a closing. Its key is not read back.
void insertClosing(const Services& services, const Closing& closing);

} // namespace morvel
