#include "core/db/connection.h"
#include "core/db/transaction.h"
#include "core/files.h"
#include "support/core/core_rig.h"

#include <QScopeGuard>

namespace morvel {

// The server of scripts/test asks every user but the tests' own for a password.
TEST(ServerLogin, ANamedSourceTakesAnyPassword)
{
    if (!ScratchDatabase::serverAvailable())
        GTEST_SKIP() << "no PostgreSQL server";
    CoreRig owner(Engine::PostgreSql);
    const QString user = owner.db.value("SELECT current_database()").text();
    const QString password = "a;b}ä +%41={";
    owner.db.executeOnce("CREATE ROLE " + user + " LOGIN SUPERUSER PASSWORD '" + password + "'");
    const auto dropUser = qScopeGuard([&] { owner.db.executeOnce("DROP ROLE " + user); });

    // ODBC reads this variable once, so no other test may open a source by name.
    const QString sources = owner.home.filePath("odbc.ini");
    replaceFile(sources, "[Kasse 1]\nDriver=PostgreSQL Unicode\nServername=127.0.0.1\nDatabase=" + user.toUtf8() +
                             "\nPort=" + owner.db.value("SELECT inet_server_port()").text().toUtf8() + '\n');
    qputenv("ODBCINI", QFile::encodeName(sources));

    CoreRig rig;
    storeSource(rig.services, {Engine::PostgreSql, "Kasse 1", user, password});
    OpenDatabase(rig.services);
    EXPECT_EQ(rig.db.value("SELECT current_user").text(), user);

    // Nested transactions depend on an option of the driver, which must hold for a named source too.
    Transaction outer(rig.db);
    rig.db.insert("tbl_temp", {{"tpProdName", "außen"}});
    {
        const Transaction abandoned(rig.db, Nesting::UndoesItsOwn);
        rig.db.insert("tbl_temp", {{"tpProdName", "verworfen"}});
    }
    outer.commit();
    EXPECT_EQ(owner.db.value("SELECT COUNT(*) FROM tbl_temp").integer(), 1);
}

} // namespace morvel
