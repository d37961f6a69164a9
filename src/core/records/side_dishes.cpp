#include "core/records/side_dishes.h"

#include "core/db/transaction.h"
#include "core/failure.h"
#include "core/records/stable_number.h"
#include "core/services.h"

namespace morvel {

namespace {

Fields nameFields(const Services& services, const QString& name)
{
    return {{"Beilage", name}, {"Checkprotocol", services.cipher.checkValue(name, CipherKey::MasterData)}};
}

} // namespace

std::vector<SideDish> allSideDishes(Database& db)
{
    return db.list("SELECT * FROM tbl_beilage ORDER BY SortID, ID", {}, [](const Row& row) {
        return SideDish{.id = row["ID"].integer(),
                        .number = row["bOrID"].integer(),
                        .name = row["Beilage"].text(),
                        .position = row["SortID"].toInt()};
    });
}

Id appendSideDish(const Services& services, const QString& name)
{
    Transaction transaction(services.db);
    Fields fields = nameFields(services, name);
    fields.push_back({"SortID", services.db.value("SELECT MAX(SortID) FROM tbl_beilage").integer() + 1});
    const Id number = insertWithStableNumber(services.db, "tbl_beilage", "bOrID", fields);
    transaction.commit();
    return number;
}

void renameSideDish(const Services& services, Id id, const QString& name)
{
    if (services.db.update("tbl_beilage", nameFields(services, name), "ID = ?", {id}) == 0)
        throw Failure("Die Beilage wurde inzwischen gelöscht.");
}

void storeSideDishOrder(Database& db, const std::vector<SideDish>& dishes)
{
    Transaction transaction(db);
    int position = 0;
    for (const SideDish& dish : dishes)
        db.update("tbl_beilage", {{"SortID", ++position}}, "ID = ?", {dish.id});
    transaction.commit();
}

void deleteSideDish(Database& db, Id id)
{
    Transaction transaction(db);
    db.execute("DELETE FROM tbl_beilage WHERE ID = ?", {id});
    storeSideDishOrder(db, allSideDishes(db));
    transaction.commit();
}

} // namespace morvel
