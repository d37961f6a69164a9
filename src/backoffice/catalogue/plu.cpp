#include "backoffice/catalogue/plu.h"

#include "core/db/database.h"
#include "core/records/articles.h"

#include <QSet>

namespace morvel {

namespace {

constexpr int plusPerCategory = 99;

QString lastTwoDigits(Id number)
{
    return QString::number(number).rightJustified(2, '0').right(2);
}

} // namespace

bool PLUExists(Database& db, const QString& plu)
{
    return findArticleByPlu(db, plu).has_value();
}

QStringList freePlusOf(Database& db, Id categoryId)
{
    QStringList plus;
    for (int number = 1; number <= plusPerCategory; ++number)
        plus << lastTwoDigits(categoryId) + lastTwoDigits(number);

    QSet<QString> used;
    db.forEach("SELECT PLU FROM tbl_artikel WHERE PLU BETWEEN ? AND ?", {plus.first(), plus.last()},
               [&](const Row& row) { used << row.at(0).text(); });
    plus.removeIf([&](const QString& plu) { return used.contains(plu); });
    return plus;
}

QString GetFreePLU(Database& db, Id categoryId)
{
    return freePlusOf(db, categoryId).value(0);
}

} // namespace morvel
