// A battle of the fixture levels built in process: the battle singletons, a world layer whose constructor loads the
// level, and recording stand-ins for the classes the registry makes, so the battle core runs without the actors,
// towers and devices.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/config.h"
#include "app/game/center/config_center.h"
#include "app/game/center/object_center.h"
#include "app/game/config/lang_test_support.h"
#include "app/game/ctrl/logic_ctrl.h"
#include "app/game/game_ctrl.h"
#include "app/game/game_layer.h"
#include "app/game/game_model.h"
#include "app/game/game_module.h"
#include "app/game/object/environment_device/award_pickup.h"
#include "app/game/object/environment_device/sealed_objects.h"
#include "app/game/object/roles/test_player.h"
#include "app/game/other/support_function.h"
#include "app/game/shipped_fsm_tables.h"
#include "app/main_model.h"
#include "app/ui/game_ui/game_hud.h"
#include "engine/action/action_manager.h"
#include "engine/core/director.h"
#include "engine/core/file_utils.h"
#include "support/scoped_globals.h"

namespace battle_test {

// What the stand-ins saw; reset by every fixture.
struct Journal {
    std::vector<std::string> events;      // "update 3", "clear 3", "destroy 3", "fly 5", "state reborn"
    std::function<void(Base&)> onUpdate;  // a test's hook into every update
};
inline Journal g_journal;

template <class Kind>
class Recorded : public Kind {
public:
    void init(const morvix::Value& args) override { _args = args; }
    void update(float dt) override {
        Kind::update(dt);
        g_journal.events.push_back("update " + std::to_string(this->_objectId));
        if (g_journal.onUpdate) g_journal.onUpdate(*this);
    }
    void clear() override { g_journal.events.push_back("clear " + std::to_string(this->_objectId)); }
    void destroy() override {
        g_journal.events.push_back("destroy " + std::to_string(this->_objectId));
        Kind::destroy();
    }
    void die() override { this->_isLive = false; }

    morvix::Value _args;
};

class FakeObject : public Recorded<Object> {};
class FakeBox : public Recorded<Object>, public AwardPickup, public SealedObjects {
public:
    void runFlyAction() override { g_journal.events.push_back("fly " + std::to_string(_objectId)); }
};
// Its runner only queues what the battle posts to the hero: nothing updates it.
class FakeHero : public Recorded<TestPlayer> {
public:
    FakeHero() {
        _runner.construct(this, {});
        _logicCtrl = &_runner;
    }
    // Without the actor's own controllers: the runner above stands in for them.
    void construct(Object* owner, const morvix::Value& args) override { Object::construct(owner, args); }
    void init(const morvix::Value& args) override {
        Recorded<TestPlayer>::init(args);
        // Where the real hero stands: the map's player object.
        _node->setPosition(
            g_supFunction->getTieldObjPos(TiledRect::of(g_configCenter->_tiledDataHash["player"]["objects"][1])));
        g_gameModel->_player = this;
    }

    LogicCtrl _runner;
};

// A HUD that records what the battle asks of it; its handlers pause and resume as the real one does when nothing
// forbids it.
class FakeHud : public GameHud {
public:
    void pauseCallback(bool) override {
        g_journal.events.push_back("pauseCallback");
        g_gameCtrl->pause();
    }
    void startCallback(bool) override {
        g_journal.events.push_back("startCallback");
        g_gameCtrl->resume();
    }
    void PauseUiAct(bool on) override { g_journal.events.push_back(on ? "PauseUiAct on" : "PauseUiAct off"); }
    void refreshItem() override { g_journal.events.push_back("refreshItem"); }
    void setCurMoney(int money) override { g_journal.events.push_back("setCurMoney " + std::to_string(money)); }
    void setCXbtnShow(bool show) override { g_journal.events.push_back(show ? "undo shown" : "undo hidden"); }
    void addShowAward(const morvix::Value& award, std::optional<eng::Vec2>) override {
        g_journal.events.push_back("show " + award["id"].toString() + " x" + award["num"].toString() + " pos " +
                                   award["pos"].toString());
    }
    void gameEnd(bool isWin) override { g_journal.events.push_back(isWin ? "gameEnd won" : "gameEnd lost"); }
    void showReborn(std::function<void()> okFunc, std::function<void()> closeFunc) override {
        g_journal.events.push_back("showReborn");
        ok = std::move(okFunc);
        close = std::move(closeFunc);
    }

    std::function<void()> ok;
    std::function<void()> close;
};

// The stand-ins take the classes of the types the fixture levels use, once for the process; a test that registered
// a real class first keeps it.
inline void registerStandIns() {
    static const bool done = [] {
        TypeFactory<Base>& classes = ObjectCenter::classes();
        const auto standIn = [&classes](const char* name, TypeFactory<Base>::Creator creator) {
            if (!classes.hasClass(name)) classes.registerClass(name, std::move(creator));
        };
        standIn("Box", [] { return std::make_unique<FakeBox>(); });
        standIn("TestPlayer", [] { return std::make_unique<FakeHero>(); });
        for (const char* name : {"NorEnemy", "XiaoPaoTa", "DevourTrap", "RotateBridge1", "ThrowDevice"}) {
            standIn(name, [] { return std::make_unique<FakeObject>(); });
        }
        return true;
    }();
    (void)done;
}

class BattleTest : public LangTablesTest {
protected:
    void SetUp() override {
        install(LangConfig::kChinese, {std::string(FZ_TEST_FIXTURES) + "/levels/battle", FZ_SOURCE_DIR});
        eng::Director& director = eng::Director::getInstance();
        director.reset();
        director.setFrameSize({1920.0f, 1080.0f});
        config::apply(director);
        _main = std::make_unique<MainModel>();
        _battleGlobals.set(g_mainModel, _main.get());
        _battleGlobals.set(g_configCenter, &_config);
        _battleGlobals.set(g_supFunction, &_grid);
        registerStandIns();
        _battleGlobals.set(g_journal, Journal{});
    }

    void TearDown() override {
        leave();
        _battleGlobals.restore();
        eng::Director::getInstance().reset();
        LangTablesTest::TearDown();
    }

    // The battle modules and the world layer of a level, as entering it makes them; the director not started.
    void enter(int level = 1) {
        leave();
        g_mainModel->_tollgateId = level;
        initGameModule();
        _world = eng::Node::create<GameLayer>();
    }
    // The same with the director's start, which builds the world.
    void enterAndStart(int level = 1) {
        enter(level);
        g_gameCtrl->start();
    }
    void leave() {
        if (g_gameCtrl != nullptr) {
            g_gameCtrl->exitGame();
        }
        _world.reset();
        if (_hud) {
            _hud->onExit();
            _hud.reset();
        }
    }

    // A HUD on the stage (so its actions run) linked into the battle model, as the battle scene links it.
    FakeHud& installHud() {
        _hud = eng::Node::create<FakeHud>();
        _hud->onEnter();
        model()._gameUILayer = _hud.get();
        return *_hud;
    }
    // Pictures and skeletons from the generated art, for tests that look at sizes or animations.
    static void useGeneratedArt() {
        eng::FileUtils& files = eng::FileUtils::getInstance();
        files.setResourceRoots({std::string(FZ_SOURCE_DIR) + "/build/res-gen"});
        files.setSearchPaths({"image/"});
    }
    // Runs the actions of every node, the HUD's among them.
    static void runActions(float seconds) { eng::Director::getInstance().getActionManager().update(seconds); }
    std::vector<std::string> events() { return std::exchange(g_journal.events, {}); }

    GameModel& model() { return *g_gameModel; }
    GameCtrl& ctrl() { return *g_gameCtrl; }
    // Frames of the director at 1/60 s.
    void frames(int count) {
        for (int i = 0; i < count; ++i) ctrl().update(1.0f / 60.0f);
    }
    Base* make(const char* type) { return g_objectCenter->create(TypeInfo::get(type)); }

    std::shared_ptr<GameLayer> _world;
    std::shared_ptr<FakeHud> _hud;

private:
    std::unique_ptr<MainModel> _main;
    ConfigCenter _config;
    SupportFunction _grid;
    // Put back before the director lets the stage go, so no node finds this battle's modules.
    test::ScopedGlobals _battleGlobals;
};

}  // namespace battle_test
