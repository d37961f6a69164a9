#include "core/records/categories.h"

#include "core/services.h"

namespace morvel {

namespace {

Category readCategory(const Row& row)
{
    return {.id = row["ID"].integer(),
            .name = row["Catname"].text(),
            .color = readColor(row["Catcolor"]),
            .position = row["index"].toInt(),
            .group = row["Mode"].as<PrinterGroup>()};
}

Fields fieldsOf(const Services& services, const Category& category)
{
    return {{"Catname", category.name},
            {"Catcolor", colorText(category.color)},
            {"\"index\"", category.position},
            {"Mode", category.group},
            {"Checkprotocol", services.cipher.checkValue(category.name, CipherKey::MasterData)}};
}

} // namespace

std::optional<Category> findCategory(Database& db, Id id)
{
    return db.find("SELECT * FROM tbl_kategorien WHERE ID = ?", {id}, readCategory);
}

std::vector<Category> categoriesOf(Database& db, PrinterGroup group)
{
    const Read read = categoriesRead(group);
    return db.list(read.sql, read.values, readCategory);
}

Read categoriesRead(PrinterGroup group)
{
    return {"SELECT * FROM tbl_kategorien WHERE Mode = ? ORDER BY \"index\", ID", {group}};
}

std::vector<Category> allCategories(Database& db)
{
    return db.list("SELECT * FROM tbl_kategorien ORDER BY ID", {}, readCategory);
}

std::vector<Category> categoriesInListOrder(Database& db)
{
    return db.list("SELECT * FROM tbl_kategorien ORDER BY \"index\", ID", {}, readCategory);
}

std::vector<Category> namedCategories(Database& db)
{
    std::vector<Category> categories = allCategories(db);
    std::erase_if(categories, [](const Category& category) { return category.isFree(); });
    return categories;
}

QString GetKategorieName(Database& db, Id id)
{
    return db.steadyValue(categoryNameRead, {id}).text();
}

void knowKategorieName(Database& db, Id id, const Value& name)
{
    db.knowSteadyValue(categoryNameRead, {id}, name);
}

Id GetFirstKategorieOfMode(Database& db, PrinterGroup group)
{
    return db.value("SELECT ID FROM tbl_kategorien WHERE Mode = ? ORDER BY \"index\", ID LIMIT 1", {group}).integer();
}

Id insertCategory(const Services& services, const Category& category)
{
    return services.db.insert("tbl_kategorien", fieldsOf(services, category));
}

void updateCategory(const Services& services, const Category& category)
{
    services.db.update("tbl_kategorien", fieldsOf(services, category), "ID = ?", {category.id});
}

void freeCategorySlot(Database& db, Id id)
{
    db.update("tbl_kategorien", {{"Catname", ""}, {"Catcolor", ""}}, "ID = ?", {id});
}

} // namespace morvel
