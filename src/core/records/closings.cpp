#include "core/records/closings.h"

#include "core/amounts.h"
#include "core/dates.h"
#include "core/services.h"

namespace morvel {

Closing readClosing(const Row& row)
{
    Closing closing;
    closing.ID = row["ID"].integer();
    closing.Nr = row["Nr"].integer();
    closing.DatumVon = row["DatumVon"].dateTime();
    closing.DatumBis = row["DatumBis"].dateTime();
    closing.PersonalID = row["PersonalID"].integer();
    closing.PersonalName = row["PersonalName"].text();
    closing.KassenID = row["KassenID"].text();
    closing.RNummer = row["RNummer"].text();
    closing.BNummer = row["BNummer"].text();
    closing.Z_START_ID = row["Z_START_ID"].text();
    closing.Z_ENDE_ID = row["Z_ENDE_ID"].text();
    closing.MengeRechnung = row["MengeRechnung"].integer();
    closing.MengeWare = row["MengeWare"].integer();
    closing.TotalSum = row["TotalSum"].number();
    closing.TotalMwSt = row["TotalMwSt"].number();
    closing.TotalSumBar = row["TotalSumBar"].number();
    closing.TotalMwStBar = row["TotalMwStBar"].number();
    closing.TotalSumEC = row["TotalSumEC"].number();
    closing.TotalMwStEC = row["TotalMwStEC"].number();
    closing.TotalKundenRabatt = row["TotalKundenRabatt"].number();
    closing.StornoWare = row["StornoWare"].integer();
    closing.StornoSum = row["StornoSum"].number();
    closing.StornoMwSt = row["StornoMwSt"].number();
    closing.Eingabe = row["Eingabe"].integer();
    closing.EingabeSum = row["EingabeSum"].number();
    closing.Ausgabe = row["Ausgabe"].integer();
    closing.AusgabeSum = row["AusgabeSum"].number();
    closing.TotalMengeGutscheine = row["TotalMengeGutscheine"].number();
    closing.TotalSumGutscheine = row["TotalSumGutscheine"].number();
    closing.TotalMengeGutscheineEin = row["TotalMengeGutscheineEin"].number();
    closing.TotalSumGutscheineEin = row["TotalSumGutscheineEin"].number();
    closing.TotalMengeGS = row["TotalMengeGS"].number();
    closing.TotalSumGS = row["TotalSumGS"].number();
    closing.Startgeld = row["Startgeld"].number();
    closing.Kassenbestand = row["Kassenbestand"].number();
    return closing;
}

std::optional<Closing> findClosing(Database& db, Id number)
{
    return db.find("SELECT * FROM tbl_zabschlag WHERE Nr = ?", {number}, readClosing);
}

Id GetNextZAbschlagNr(Database& db)
{
    return db.steadyValue(lastClosingRead).integer() + 1;
}

void knowOpenPeriod(Database& db, Id period)
{
    db.knowSteadyValue(lastClosingRead, {}, period > 1 ? Value(period - 1) : Value());
}

QDateTime GetLastZDate(const Services& services)
{
    QDateTime start = services.db.value("SELECT MAX(DatumBis) FROM tbl_zabschlag").dateTime();
    if (!start.isValid())
        start = services.db.value("SELECT MIN(Datum) FROM tbl_bestellungen WHERE Zabschlag = 0").dateTime();
    return start.isValid() ? start : services.clock.now();
}

double GetLastKassenbestand(Database& db)
{
    return db.value("SELECT Kassenbestand FROM tbl_zabschlag ORDER BY ID DESC LIMIT 1").number();
}

void insertClosing(const Services& services, const Closing& closing)
{
    const QString checked =
        QString::number(closing.Nr) + formatDateTime(closing.DatumBis) + formatAmount(closing.TotalSum);
    const Fields fields = {
        {"Nr", closing.Nr},
        {"DatumVon", closing.DatumVon},
        {"DatumBis", closing.DatumBis},
        {"PersonalID", closing.PersonalID},
        {"PersonalName", closing.PersonalName},
        {"KassenID", closing.KassenID},
        {"RNummer", closing.RNummer},
        {"BNummer", closing.BNummer},
        {"Z_START_ID", closing.Z_START_ID},
        {"Z_ENDE_ID", closing.Z_ENDE_ID},
        {"MengeRechnung", closing.MengeRechnung},
        {"MengeWare", closing.MengeWare},
        {"TotalSum", closing.TotalSum},
        {"TotalMwSt", closing.TotalMwSt},
        {"TotalSumBar", closing.TotalSumBar},
        {"TotalMwStBar", closing.TotalMwStBar},
        {"TotalSumEC", closing.TotalSumEC},
        {"TotalMwStEC", closing.TotalMwStEC},
        {"TotalKundenRabatt", closing.TotalKundenRabatt},
        {"StornoWare", closing.StornoWare},
        {"StornoSum", closing.StornoSum},
        {"StornoMwSt", closing.StornoMwSt},
        {"Eingabe", closing.Eingabe},
        {"EingabeSum", closing.EingabeSum},
        {"Ausgabe", closing.Ausgabe},
        {"AusgabeSum", closing.AusgabeSum},
        {"TotalMengeGutscheine", closing.TotalMengeGutscheine},
        {"TotalSumGutscheine", closing.TotalSumGutscheine},
        {"TotalMengeGutscheineEin", closing.TotalMengeGutscheineEin},
        {"TotalSumGutscheineEin", closing.TotalSumGutscheineEin},
        {"TotalMengeGS", closing.TotalMengeGS},
        {"TotalSumGS", closing.TotalSumGS},
        {"Startgeld", closing.Startgeld},
        {"Kassenbestand", closing.Kassenbestand},
        {"Checkprotocol", services.cipher.checkValue(checked, CipherKey::Closing)},
    };
    services.db.insertLater("tbl_zabschlag", fields);
}

} // namespace morvel
