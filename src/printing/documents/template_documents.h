#pragma once

#include "core/amounts.h"
#include "core/db/value.h"
#include "printing/print_result.h"

#include <QDateTime>
#include <QString>

// Documents whose body is a text file of the installation, with placeholders such as "[Datum]".

namespace morvel {

class Devices;

/// A cash deposit or withdrawal that has been booked.
struct CashReceipt {
    Id bill = 0; ///< gives the receipt number, the operator and the TSE values
    bool isWithdrawal = false;
    double amount = 0; ///< positive in both directions
    double vatPercent = 0;
    QString subject;
};

/// It opens no drawer and has no copy.
PrintResult PrintEinAusBeleg(Devices& devices, const CashReceipt& receipt);

/// The figures of a closing for its short form. Voids, withdrawals and discounts are shown with their sign reversed.
struct ClosingSummary {
    qint64 number = 0;
    QString from;
    QDateTime until;
    Id personalId = 0;

    qint64 billCount = 0;
    qint64 itemCount = 0;
    Cents total = 0;
    Cents totalVat = 0;
    Cents cash = 0;
    Cents cashVat = 0;
    Cents card = 0;
    Cents cardVat = 0;
    Cents customerDiscount = 0;

    qint64 voidedCount = 0;
    Cents voided = 0;
    Cents voidedVat = 0;
    qint64 depositCount = 0;
    Cents deposits = 0;
    qint64 withdrawalCount = 0;
    Cents withdrawals = 0; ///< added to the cash as it is given

    QString categoryBlock;
    QString vatBlock;
    QString revenueBlock;
};

/// On the printer of the reports.
PrintResult PrintZAbschlagBeleg(Devices& devices, const ClosingSummary& summary);

} // namespace morvel
