#include "core/db/steady_cache.h"

#include "core/db/schema.h"
#include "core/failure.h"

#include <QRegularExpression>

namespace morvel {

QString SteadyRead::sql(const Dialect& dialect) const
{
    return fixed ? QString(fixed) : forEngine(dialect);
}

QString SteadyRead::inside(const Dialect& dialect, const QStringList& expressions) const
{
    const QString text = sql(dialect);
    if (text.count(u'?') != expressions.size())
        throw ProgramError("A steady read takes as many expressions as it has marks: " + text);
    QString combined = "(";
    auto expression = expressions.begin();
    for (const QChar character : text) {
        if (character == u'?')
            combined += *expression++;
        else
            combined += character;
    }
    return combined + ')';
}

QStringList tablesRead(const QString& sql)
{
    static const QRegularExpression source(R"(\b(?:FROM|JOIN)\s+([A-Za-z_][A-Za-z0-9_]*))",
                                           QRegularExpression::CaseInsensitiveOption);
    QStringList tables;
    for (const QRegularExpressionMatch& match : source.globalMatch(sql)) {
        const QString table = match.captured(1).toLower();
        if (!table.startsWith(u"sqlite_"))
            (void)tableNamed(table.toUtf8().constData()); // throws for a table that the schema does not hold
        if (!tables.contains(table))
            tables << table;
    }
    if (tables.isEmpty())
        throw ProgramError("A steady read reads no table: " + sql);
    return tables;
}

namespace {

/// Takes the word at the start of the text, in any case, and the blanks after it.
bool takeWord(QStringView& sql, QStringView word)
{
    if (!sql.startsWith(word, Qt::CaseInsensitive))
        return false;
    const QStringView rest = sql.mid(word.size());
    if (!rest.isEmpty() && (rest.front().isLetterOrNumber() || rest.front() == u'_'))
        return false;
    sql = rest.trimmed();
    return true;
}

} // namespace

Written tableWritten(QStringView sql)
{
    sql = sql.trimmed();
    for (const QStringView control : {u"BEGIN", u"COMMIT", u"SAVEPOINT", u"RELEASE", u"ROLLBACK"})
        if (takeWord(sql, control))
            return {Written::Nothing, {}};
    if (!(takeWord(sql, u"INSERT") && takeWord(sql, u"INTO")) && !takeWord(sql, u"UPDATE") &&
        !(takeWord(sql, u"DELETE") && takeWord(sql, u"FROM")))
        return {Written::Any, {}};
    qsizetype end = 0;
    while (end < sql.size() && (sql[end].isLetterOrNumber() || sql[end] == u'_'))
        ++end;
    if (end == 0)
        return {Written::Any, {}};
    return {Written::Table, sql.first(end).toString().toLower()};
}

SteadyCache::Key SteadyCache::keyOf(const SteadyRead& read, const Values& values)
{
    QString bound;
    for (const Value& value : values)
        bound += QChar(0x1f) + (value.isNull() ? QString(QChar(0x1e)) : value.variant().toString());
    return {&read, bound};
}

const Value* SteadyCache::find(const SteadyRead& read, const Values& values) const
{
    const auto found = known.find(keyOf(read, values));
    return found == known.end() ? nullptr : &found->second.value;
}

void SteadyCache::remember(const SteadyRead& read, const Values& values, QStringList tables, const Value& value)
{
    known[keyOf(read, values)] = {std::move(tables), value};
}

void SteadyCache::forget(const Written& written)
{
    if (written.kind == Written::Nothing)
        return;
    if (written.kind == Written::Any)
        return clear();
    std::erase_if(known, [&](const auto& entry) { return entry.second.tables.contains(written.table); });
}

bool sameAnswer(const Value& one, const Value& other)
{
    if (one.isNull() || other.isNull())
        return one.isNull() && other.isNull();
    return one.variant().toString() == other.variant().toString();
}

} // namespace morvel
