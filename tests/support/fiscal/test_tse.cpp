#include "support/fiscal/test_tse.h"

namespace morvel {

TseCode TestTse::nextFailure(std::deque<TseCode>& planned) const
{
    if (planned.empty())
        return outage;
    const TseCode code = planned.front();
    planned.pop_front();
    return code;
}

TseCode TestTse::selfTest()
{
    return outage != TseCode::Ok ? outage : SoftwareTse::selfTest();
}

TseCode TestTse::updateTime(qint64 unixSeconds)
{
    return outage != TseCode::Ok ? outage : SoftwareTse::updateTime(unixSeconds);
}

TseReply TestTse::start(const QString& clientId)
{
    const TseCode failure = nextFailure(failingStarts);
    const TseReply reply = failure != TseCode::Ok ? TseReply{failure} : SoftwareTse::start(clientId);
    if (reply.code == TseCode::Ok)
        ++openCount;
    return reply;
}

TseReply TestTse::finish(const QString& clientId, qint64 transactionNumber, const QString& processType,
                         const QString& processData)
{
    if (const TseCode failure = nextFailure(failingFinishes); failure != TseCode::Ok)
        return {failure};
    TseReply reply = SoftwareTse::finish(clientId, transactionNumber, processType, processData);
    if (reply.code == TseCode::Ok) {
        --openCount;
        signedData << processData;
    }
    return reply;
}

} // namespace morvel
