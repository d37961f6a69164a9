#pragma once

#include "core/workplace.h"
#include "support/core/qt_values.h"
#include "support/core/scratch_database.h"
#include "support/core/test_clock.h"

#include <QTemporaryDir>

#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace morvel {

/// A register on a temporary program folder with a real, open database; the administrator is logged in.
/// Fixtures derive from it, or from a rig above it, through RigTest or EngineTest.
class CoreRig {
public:
    explicit CoreRig(Engine engine = Engine::Sqlite);

    /// A further register, with a folder of its own, on the first one's database.
    CoreRig(const CoreRig& first, int registerNumber);

    /// A register on a program folder that `fill` has filled, as a restore does, before anything opens it.
    explicit CoreRig(const std::function<void(const QString& home)>& fill);

    virtual ~CoreRig() = default;

    /// Acts as this operator from now on.
    void actAs(int personalId);

    /// Fills the register with the sample restaurant; see sample.h.
    void loadSample();

    QTemporaryDir home;
    TestClock clock;
    std::unique_ptr<ScratchDatabase> server; ///< on PostgreSQL only
    Workplace workplace{home.path(), clock};
    Services& services = workplace.services();
    Database& db = services.db;
    Settings& settings = services.settings;
    Session& session = services.session;
};

/// A fixture on SQLite: `using Drawer = RigTest<CoreRig>;` and TEST_F.
template <class Rig>
class RigTest : public testing::Test, public Rig {
};

/// A fixture that runs once on each engine: `using Staff = EngineTest<CoreRig>; ON_BOTH_ENGINES(Staff);` and TEST_P.
/// Without a test server it runs on SQLite only.
template <class Rig>
class EngineTest : public testing::TestWithParam<Engine>, public Rig {
public:
    EngineTest() : Rig(GetParam()) {}
};

std::vector<Engine> availableEngines();
std::string engineName(const testing::TestParamInfo<Engine>& info);

#define ON_BOTH_ENGINES(fixture)                                                                                       \
    INSTANTIATE_TEST_SUITE_P(On, fixture, testing::ValuesIn(availableEngines()), engineName)

} // namespace morvel
