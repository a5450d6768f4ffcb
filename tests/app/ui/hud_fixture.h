// A fixture battle with the real HUD over it: the battle modules of fixture level 1 on a 6 x 5 grid of 96-point
// cells, the checkout's layouts and pictures, a touch centre connected to the world layer's touches, and stand-in
// towers that file themselves in their cell (one that turns, one that does not).
#pragma once

#include <gtest/gtest.h>

#include "app/game/battle_fixture.h"
#include "app/game/center/player_interaction_center.h"
#include "app/game/object/directed.h"
#include "app/game/object/tower/tower_base.h"
#include "app/my_app.h"
#include "app/ui/checkout_resources.h"
#include "app/ui/game_ui/game_ui_layer.h"
#include "app/ui/wdiget/map_cells.h"
#include "engine/core/file_utils.h"
#include "engine/core/touch.h"
#include "engine/render/resource_path.h"
#include "engine/ui/timeline_player.h"

namespace hud_test {

using battle_test::g_journal;

class StandTower : public battle_test::Recorded<TowerBase> {
public:
    // Filed by its init alone, under "tower".
    void construct(Object* owner, const morvix::Value& args) override { Object::construct(owner, args); }
    void init(const morvix::Value& args) override {
        Recorded<TowerBase>::init(args);
        _node = eng::Node::create<eng::Node>();
        const eng::Vec2 pos{static_cast<float>(args["pos"]["x"].asNumber()),
                            static_cast<float>(args["pos"]["y"].asNumber())};
        _node->setPosition(pos);
        _cell = g_supFunction->getNoByPoint(pos);
        g_gameModel->insertNoData(_cell, "tower", this);
    }
    void die() override {
        g_gameModel->insertNoData(_cell, "tower", nullptr);
        Recorded<TowerBase>::die();
    }
    int _cell = 0;
};

class TurningTower : public StandTower, public Directed {
public:
    void setDir(Direction dir) override { _dir = dir; }
    Direction getDir() const override { return _dir; }
    void setWork(bool on) override { working = on; }
    Direction _dir = Direction::Left;
    bool working = false;
};

inline void registerTowers() {
    static const bool done = [] {
        TypeFactory<Base>& classes = ObjectCenter::classes();
        classes.registerClass("YinBoTa", [] { return std::make_unique<StandTower>(); });
        classes.registerClass("PushTa", [] { return std::make_unique<TurningTower>(); });
        return true;
    }();
    (void)done;
}

class HudTest : public battle_test::BattleTest {
protected:
    static constexpr int kSoundWave = 2;  // 120 coins, on tower places
    static constexpr int kPunch = 101;    // 150 coins, on special places, turns

    void SetUp() override {
        BattleTest::SetUp();
        useCheckoutResources();
        registerTowers();
        openBattle();
    }
    // The fixture battle under a new HUD, as entering the level makes it.
    void openBattle() {
        if (_ui) {
            if (g_playerInteraction != nullptr) g_playerInteraction->clear();
            leave();
            _ui->onExit();
        }
        enterAndStart(1);
        model()._canBuildTowerData = {kSoundWave, kPunch};
        _ui = eng::Node::create<GameUiLayer>();
        _ui->onEnter();
        model()._gameUILayer = _ui.get();
        // A clean grid: no road, no places, no money.
        std::fill(model()._pathData.begin(), model()._pathData.end(), -1);
        std::fill(model()._tabData.begin(), model()._tabData.end(), -1);
        model().setMoney(0);
        _levelTowers = g_objectCenter->liveCount(PoolId::tower);
    }
    void TearDown() override {
        if (g_playerInteraction != nullptr) g_playerInteraction->clear();
        leave();
        _ui->onExit();
        _ui.reset();
        eng::ui::TimelinePlayer::getInstance().clear();
        eng::setResourcePathResolver({});
        BattleTest::TearDown();
    }

    GameUiLayer& ui() { return *_ui; }
    PlayerInteractionCenter& centre() { return *g_playerInteraction; }
    // Where cell no shows on the screen.
    static eng::Vec2 screenOf(int no) { return map_cells::centreOf(no) + map_cells::origin(); }
    eng::Vec2 towerSlot(int slot) { return centreOfNamed("tower_icon_" + std::to_string(slot)); }
    eng::Vec2 itemSlot(int slot) { return centreOfNamed("item_icon_" + std::to_string(slot)); }
    eng::Vec2 centreOfNamed(const std::string& name) {
        eng::Node* node = ui()._rootwidget->seekByName(name);
        return node->convertToWorldSpaceAR({0.0f, 0.0f});
    }

    /* TOUCHES through the world layer */
    void press(eng::Vec2 at) {
        _touch = std::make_unique<eng::Touch>(0, at);
        _world->onTouchBegan(*_touch);
    }
    void move(eng::Vec2 to) {
        _touch->moveTo(to);
        _world->onTouchMoved(*_touch);
    }
    void release() { _world->onTouchEnded(*_touch); }
    // Press, move in two steps and release.
    void drag(eng::Vec2 from, eng::Vec2 to) {
        press(from);
        move(from + (to - from) * 0.5f);
        move(to);
        release();
    }
    // The ghost is held 150 points above the finger: a finger here puts it over cell no.
    static eng::Vec2 fingerFor(int no) {
        return screenOf(no) - eng::Vec2{0.0f, PlayerInteractionCenter::kTouchOffsetY};
    }
    // Towers built since the set-up (the fixture level stands one of its own).
    int towers() const { return g_objectCenter->liveCount(PoolId::tower) - _levelTowers; }

    std::shared_ptr<GameUiLayer> _ui;
    std::unique_ptr<eng::Touch> _touch;
    int _levelTowers = 0;
};

}  // namespace hud_test
