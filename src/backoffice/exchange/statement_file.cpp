#include "backoffice/exchange/statement_file.h"

#include "backoffice/exchange/statement_parser.h"
#include "core/db/dialect.h"
#include "core/db/transaction.h"
#include "core/failure.h"
#include "core/files.h"
#include "core/password.h"
#include "core/records/articles.h"
#include "core/records/categories.h"
#include "core/records/ingredients.h"
#include "core/records/side_dishes.h"
#include "core/records/stable_number.h"
#include "core/records/staff.h"
#include "core/services.h"

#include <algorithm>
#include <set>

namespace morvel {

namespace {

/// Empties a table and lets its keys start at 1 again.
void recreate(Database& db, const Table& table)
{
    db.execute(QString("DELETE FROM %1").arg(table.name));
    db.executeOnce(db.dialect().restartKeysStatement(table));
}

/// A password is never stored in clear, whatever the file holds.
Fields withPasswordHashed(const Table& table, Fields fields, const QByteArray& key)
{
    if (&table != &tableNamed("tbl_personal"))
        return fields;
    for (Field& field : fields) {
        const QString password = field.value.text();
        if (QString(field.column) == "Password" && !password.isEmpty() && !isPasswordHash(password))
            field.value = hashPassword(password, key);
    }
    return fields;
}

void run(Database& db, const Statement& statement, std::set<const Table*>& ownKeys, const QByteArray& passwordKey)
{
    const Table& table = *statement.table;
    switch (statement.kind) {
    case Statement::Insert:
        db.insert(table.name, withPasswordHashed(table, statement.fields, passwordKey));
        if (statement.withOwnKeys)
            ownKeys.insert(&table);
        break;
    case Statement::Delete: db.execute(QString("DELETE FROM %1").arg(table.name)); break;
    case Statement::Update:
        db.update(table.name, withPasswordHashed(table, statement.fields, passwordKey),
                  QString("%1 = ?").arg(statement.key->name), {statement.keyValue});
        break;
    case Statement::StableNumbers: {
        const QString key = table.columns.front().name;
        const QString condition = statement.keyValue.isNull() ? "%2 IS NULL" : "%2 = 0";
        const auto keys = db.list(
            QString("SELECT %1 FROM %3 WHERE " + condition + " ORDER BY %1").arg(key, statement.key->name, table.name),
            {}, [](const Row& row) { return row.at(0).integer(); });
        for (const Id id : keys)
            giveStableNumber(db, table.name, statement.key->name, id);
        break;
    }
    case Statement::Recreate: recreate(db, table); break;
    }
}

/// A file may replace the staff, but not leave the back office without anyone who may open it.
void requireOfficeOperator(Database& db)
{
    const bool found = std::ranges::any_of(
        activeOperators(db), [](const Operator& person) { return !person.training && person.has(Right::Office); });
    if (!found)
        throw Failure("Nach dieser Datei bliebe kein aktiver Bediener mit der Berechtigung \"Office\". Die Datei wurde "
                      "nicht eingelesen, es wurde nichts geändert.");
}

/// Makes every check value anew from what is stored, by its record's own recipe: the file's were made with another
/// installation's key, or for names that lost their apostrophes.
void sealMasterData(const Services& services, const std::set<const Table*>& touched)
{
    Database& db = services.db;
    const auto touches = [&](const char* name) { return touched.contains(&tableNamed(name)); };
    if (touches("tbl_kategorien")) {
        for (const Category& category : allCategories(db))
            updateCategory(services, category);
    }
    if (touches("tbl_artikel")) {
        numberArticlesApart(db);
        sealArticles(services);
    }
    if (touches("tbl_beilage")) {
        for (const SideDish& dish : allSideDishes(db))
            renameSideDish(services, dish.id, dish.name);
    }
    if (touches("tbl_personal")) {
        for (const Operator& person : allOperators(db))
            updateOperator(services, person);
    }
    if (touches("TBL_KUNDEN")) {
        for (const Row& row : db.rows("SELECT ID, KNummer FROM TBL_KUNDEN ORDER BY ID"))
            db.update("TBL_KUNDEN",
                      {{"Checkprotocol", services.cipher.checkValue(row.at(1).text(), CipherKey::Customer)}}, "ID = ?",
                      {row.at(0)});
    }
    if (touches("tbl_zutaten"))
        sealIngredients(services);
}

} // namespace

int parseStatementText(const QString& text, StatementScope scope)
{
    return int(parseAll(text, scope).size());
}

int RunStatementFile(const Services& services, const QString& path, StatementScope scope)
{
    const std::vector<NumberedStatement> statements = parseAll(decodeText(readFile(path)), scope);
    if (statements.empty())
        throw Failure(QString("Die Datei \"%1\" enthält keine Anweisung.").arg(path));
    Database& db = services.db;
    Transaction transaction(db);
    std::set<const Table*> touched;
    std::set<const Table*> ownKeys;
    for (const NumberedStatement& numbered : statements) {
        try {
            run(db, numbered.statement, ownKeys, services.cipher.passwordKey());
        } catch (const Failure& failure) {
            throw Failure(QString("Zeile %1 der Datei: %2").arg(numbered.line).arg(failure.message()));
        }
        touched.insert(numbered.statement.table);
    }
    std::vector<Table> continued;
    for (const Table* table : ownKeys)
        continued.push_back(*table);
    continueKeys(db, continued);
    if (touched.contains(&tableNamed("tbl_personal")))
        requireOfficeOperator(db);
    sealMasterData(services, touched);
    transaction.commit();
    return int(statements.size());
}

} // namespace morvel
