#include "fiscal/tse/tse.h"

namespace morvel {

namespace {

const char* nameOf(TseCode code)
{
    switch (code) {
    case TseCode::Ok: break;
    case TseCode::NoDevice: return "WORM_ERROR_NO_WORM_CARD";
    case TseCode::Storage: return "WORM_ERROR_STORAGE";
    case TseCode::SelfTestFailed: return "WORM_ERROR_SELF_TEST_FAILED";
    case TseCode::UnknownTransaction: return "WORM_ERROR_UNKNOWN_TRANSACTION";
    case TseCode::TooManyTransactions: return "WORM_ERROR_TOO_MANY_TRANSACTIONS";
    case TseCode::SigningFailed: return "WORM_ERROR_SIGNING_FAILED";
    case TseCode::NoTimeSet: return "WORM_ERROR_NO_TIME_SET";
    }
    return "WORM_ERROR_UNKNOWN";
}

} // namespace

QString tseErrorText(TseCode code)
{
    return code == TseCode::Ok ? QString() : QString::number(static_cast<int>(code)) + ": " + nameOf(code);
}

QString tseProblemText(TseCode code)
{
    constexpr const char* checkAndRestart =
        " Prüfen Sie die TSE im Office unter „Programm - Darstellung“, Reiter „TSE“, mit „TSE prüfen“, oder starten "
        "Sie das Programm neu.";
    switch (code) {
    case TseCode::Ok: return {};
    case TseCode::NoDevice:
        return "Es ist noch keine TSE eingerichtet. Richten Sie eine im Office unter „Programm - Darstellung“, Reiter "
               "„TSE“, mit „TSE prüfen“ ein, oder arbeiten Sie ohne TSE weiter.";
    case TseCode::Storage:
        return QString("Die Dateien der TSE lassen sich nicht lesen oder schreiben, oder ihr Zählerstand fehlt.") +
               checkAndRestart;
    case TseCode::SelfTestFailed: return QString("Der Selbsttest der TSE ist fehlgeschlagen.") + checkAndRestart;
    case TseCode::UnknownTransaction:
        return QString("Die TSE kennt den Vorgang nicht, den sie abschließen soll.") + checkAndRestart;
    case TseCode::TooManyTransactions:
        return QString("Die TSE hat zu viele offene Vorgänge und nimmt keinen weiteren an.") + checkAndRestart;
    case TseCode::SigningFailed: return QString("Die TSE konnte nicht signieren.") + checkAndRestart;
    case TseCode::NoTimeSet: return QString("Die TSE nimmt die Uhrzeit nicht an.") + checkAndRestart;
    }
    return QString("Die TSE meldet einen unbekannten Fehler.") + checkAndRestart;
}

} // namespace morvel
