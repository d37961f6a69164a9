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

} // namespace morvel
