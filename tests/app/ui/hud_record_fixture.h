// The battle HUD fixture with a real player record on a database in a temporary directory, and a scene standing for
// the battle scene, where message boxes open.
#pragma once

#include <unistd.h>

#include <filesystem>

#include "app/game/center/player_test_support.h"
#include "app/global_var.h"
#include "app/ui/hud_fixture.h"
#include "engine/scene/scene.h"

namespace hud_test {

// Tests reach the record both directly through _record and, by way of the HUD, through
// g_playerDataCenter; the two are the same object.
class HudRecordTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // The process id keeps test processes that run side by side off each other's database; a
        // directory left by an earlier process with the same id is removed first.
        _dir = std::filesystem::temp_directory_path() / ("fz_offers_" + std::to_string(::getpid()));
        std::filesystem::remove_all(_dir);
        _conn = SqliteConn::getDefaultConn(_dir);
        PlayerDataCenter::Setup setup;
        setup.conn = _conn.get();
        setup.gemSystem = morvix::loadJson(player_test::fixture("gem_system.json"));
        setup.playerTable = morvix::loadJson(player_test::fixture("common.json"))["Player"];
        setup.mainTable = morvix::loadJson(player_test::fixture("main.json"))["main"];
        setup.schemaSql = player_test::readFile(std::string(FZ_SOURCE_DIR) + "/res/shader/fizzlemoor.sql");
        setup.clock = &_clock;
        // Always the lower bound, so that whatever the record draws is the same in each run.
        setup.random = [](int lo, int) { return lo; };
        setup.hooks = &_hooks;
        _record = std::make_unique<PlayerDataCenter>(std::move(setup));
        g_playerDataCenter = _record.get();
        _scene = eng::Node::create<eng::Scene>();
        g_gameScene = _scene.get();
    }
    void TearDown() override {
        // The globals are cleared first, so nothing that runs during the teardown reaches the
        // record or the scene through them. The record then goes before the connection, to which
        // it was given a bare pointer.
        g_gameScene = nullptr;
        g_playerDataCenter = nullptr;
        HudTest::TearDown();
        _record.reset();
        _conn.reset();
        std::filesystem::remove_all(_dir);
    }
    // Goods can only be added to, so the difference is booked: from 2500 to 1999 this adds -501.
    void setGoods(int id, std::int64_t n) { _record->addGoodsData(id, n - _record->queryGoodsData(id)); }

    std::filesystem::path _dir;
    player_test::FakeClock _clock;
    player_test::RecordingHooks _hooks;
    std::unique_ptr<SqliteConn> _conn;
    std::unique_ptr<PlayerDataCenter> _record;
    std::shared_ptr<eng::Scene> _scene;
};

}  // namespace hud_test
