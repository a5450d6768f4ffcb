// A player record on a real database in a temporary directory, with a clock the test moves, random draws the
// test scripts and hooks that count what the record told the screens and services.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "app/game/center/player_clock.h"
#include "app/game/center/player_data_center.h"
#include "app/game/center/player_data_hooks.h"
#include "app/game/other/sqlite.h"
#include "morvix/data_module.h"
#include "morvix/value.h"

namespace player_test {

// Local time runs `utcOffset` seconds ahead of UTC.
class FakeClock : public PlayerClock {
public:
    std::int64_t now() const override { return t; }
    int localDate(std::int64_t seconds) const override { return dateAtOffset(seconds, utcOffset); }

    std::int64_t t = 1'750'000'000;
    std::int64_t utcOffset = 0;
};

// Hands out the scripted numbers in order, then the lower bound; every number must lie within its bounds.
class ScriptedDraw {
public:
    void push(std::initializer_list<int> values) { _values.insert(_values.end(), values); }
    int operator()(int lo, int hi) {
        ++calls;
        if (_values.empty()) {
            return lo;
        }
        const int value = _values.front();
        _values.pop_front();
        EXPECT_GE(value, lo);
        EXPECT_LE(value, hi);
        return value;
    }
    bool exhausted() const { return _values.empty(); }
    int calls = 0;

private:
    std::deque<int> _values;
};

class RecordingHooks : public PlayerDataHooks {
public:
    void setSwitch(bool m, bool s) override {
        music = m;
        sound = s;
        ++switches;
    }
    void updateZhenZhu() override { ++pearlRefreshes; }
    void updateVit() override { ++vitRefreshes; }
    void showTips(int textId) override { tips.push_back(textId); }
    void playAdVideo(int sceneType, std::function<void()> reward) override {
        videoScenes.push_back(sceneType);
        pendingReward = std::move(reward);
    }
    void buyGoods(int goodsId, int count, int price) override { purchases.push_back({goodsId, count, price}); }
    void useItem(int goodsId, int count) override { uses.push_back({goodsId, count, 0}); }
    void buyDress(int dressId, int price) override { purchases.push_back({100 + dressId, 1, price}); }

    // Plays the pending video to its end.
    void watchVideo() {
        auto reward = std::move(pendingReward);
        pendingReward = nullptr;
        ASSERT_TRUE(reward);
        reward();
    }

    struct Record {
        int id, count, price;
        bool operator==(const Record&) const = default;
    };
    bool music = false, sound = false;
    int switches = 0, pearlRefreshes = 0, vitRefreshes = 0;
    std::vector<int> tips, videoScenes;
    std::vector<Record> purchases, uses;
    std::function<void()> pendingReward;
};

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string fixture(const char* name) {
    return std::string(FZ_TEST_FIXTURES) + "/db/" + name;
}

class PlayerRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("fz_player_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        start();
    }
    void TearDown() override {
        center.reset();
        conn.reset();
        std::filesystem::remove_all(dir);
    }

    // Starts the game: opens the database and builds the record from it, as at process start.
    void start() {
        center.reset();
        conn = SqliteConn::getDefaultConn(dir);
        PlayerDataCenter::Setup setup;
        setup.conn = conn.get();
        setup.gemSystem = gemSystem();
        setup.playerTable = playerTable();
        setup.mainTable = morvix::loadJson(fixture("main.json"))["main"];
        setup.schemaSql = readFile(std::string(FZ_SOURCE_DIR) + "/res/shader/fizzlemoor.sql");
        setup.clock = &clock;
        setup.random = [this](int lo, int hi) { return draw(lo, hi); };
        setup.hooks = &hooks;
        center = std::make_unique<PlayerDataCenter>(std::move(setup));
    }
    // Drops the whole process state and starts again on the same files.
    void restart() {
        center.reset();
        conn.reset();
        start();
    }
    virtual morvix::Value gemSystem() { return morvix::loadJson(fixture("gem_system.json")); }
    virtual morvix::Value playerTable() { return morvix::loadJson(fixture("common.json"))["Player"]; }

    double kv(const char* key) const { return center->kvNumber(key, -1); }
    // The value the database holds for a key-value entry, read past the record in memory.
    morvix::Value storedKv(const std::string& key) {
        auto cursor = conn->queryRows("SELECT val FROM tbl_kv WHERE key = ?", {key});
        return cursor && cursor->fetch() ? cursor->getField("val") : morvix::Value();
    }
    void setPearls(std::int64_t n) { center->addGoodsData(PlayerDataCenter::goodsNo(GoodsId::pearl), n - pearls()); }
    std::int64_t pearls() const { return center->queryGoodsData(PlayerDataCenter::goodsNo(GoodsId::pearl)); }

    std::filesystem::path dir;
    FakeClock clock;
    ScriptedDraw draw;
    RecordingHooks hooks;
    std::unique_ptr<SqliteConn> conn;
    std::unique_ptr<PlayerDataCenter> center;
};

}  // namespace player_test
