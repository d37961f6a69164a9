#include "core/records/operator_code.h"

#include "core/session.h"

namespace morvel {

namespace {

QString prefixOf(const QString& registerId)
{
    return registerId + u'8';
}

} // namespace

OperatorCode operatorCode(const QString& registerId, Id personalId)
{
    return (prefixOf(registerId) + QString::number(personalId)).toLongLong();
}

Id StripKassenPrefix(const QString& registerId, OperatorCode code)
{
    const QString digits = QString::number(code);
    const QString prefix = prefixOf(registerId);
    return digits.size() > prefix.size() && digits.startsWith(prefix) ? digits.mid(prefix.size()).toLongLong() : code;
}

OperatorCode currentOperatorCode(const Session& session)
{
    return session.strPersonalID.toLongLong();
}

Id currentPersonalId(const Session& session)
{
    // From the text, because the code of register 0 loses its first digit as a number.
    return session.strPersonalID.mid(prefixOf(session.strKassenID).size()).toLongLong();
}

} // namespace morvel
