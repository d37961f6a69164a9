#pragma once

#include <QString>
#include <QStringList>

namespace morvel {

class Database;
struct Services;

/// The statements that rebuild the whole catalogue of this database on another one: the slots' names and colours,
/// then all articles, side dishes and ingredients.
QStringList catalogueStatements(Database& db);

/// The two statements that give every row of the table without a stable number one, by the rule of the records.
QStringList stableNumberFixUps(const QString& table, const QString& column);

/// Writes them as a statement file in one piece. Throws.
void exportCatalogueSql(Database& db, const QString& path);

/// Runs a statement file of the catalogue ("Import SQL-Datei") and records it in the audit log. Throws, changing
/// nothing, when a line is not one of the catalogue's forms or a statement fails.
void RunSQLFile(const Services& services, const QString& path);

} // namespace morvel
