#pragma once

#include "fiscal/tse/software_tse.h"

#include <QStringList>

#include <deque>

namespace morvel {

/// The software TSE, which really signs, with a record of what it finished and ways to make it fail.
class TestTse final : public SoftwareTse {
public:
    using SoftwareTse::SoftwareTse;

    TseCode selfTest() override;
    TseCode updateTime(qint64 unixSeconds) override;
    TseReply start(const QString& clientId) override;
    TseReply finish(const QString& clientId, qint64 transactionNumber, const QString& processType,
                    const QString& processData) override;

    /// While this is not Ok, every call fails with it.
    TseCode outage = TseCode::Ok;

    /// The next starts or finishes fail with these, one each.
    std::deque<TseCode> failingStarts;
    std::deque<TseCode> failingFinishes;

    /// The data of every process signed so far.
    QStringList signedData;

    /// Started and not finished.
    int openCount = 0;

private:
    TseCode nextFailure(std::deque<TseCode>& planned) const;
};

} // namespace morvel
