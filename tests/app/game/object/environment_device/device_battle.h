// A battle of a shipped level without devices (level 3: a ring of road with the hero at the top) with the real
// hero, enemies and level devices; tests lay their devices from records as the battle director does.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "app/game/ctrl/support/pool_lookup.h"
#include "app/game/object/actor/actor_battle.h"
#include "app/game/object/environment_device/device_classes.h"
#include "app/game/object/roles/test_player.h"
#include "morvix/table.h"

namespace device_test {

using morvix::Value;

// Cells of level 3 (20 columns): the top road runs along row 9 from column 8 to 14, the hero stands at column 11;
// columns 8 and 14 run down to row 3.
constexpr int cell(int column, int row) {
    return column + (row - 1) * 20;
}

class DeviceBattleTest : public actor_test::ActorBattleTest {
protected:
    // Device rows of the common table.
    enum Row {
        kBox = 1,
        kWaterBox,
        kPurse,
        kDragonfly,
        kSwitch,
        kConveyor,
        kDrawBridge,
        kFlexBridge,
        kRotateBridge,
        kPortal,
        kBlackHole,
        kSpring,
        kCrusher
    };

    void SetUp() override {
        static const bool registered = [] {
            registerDeviceClasses(ObjectCenter::classes());
            return true;
        }();
        (void)registered;
        ActorBattleTest::SetUp();
        enterLevel(3);
    }
    // The battle of the level with its world on the stage, so the devices' actions run; the director's own start
    // is not asked for, the battle starts as the world would.
    void enterLevel(int level) {
        enterAndStart(level);
        _world->eng::Layer::onEnter();
    }

    // The construction record of a device of the row over the cells, centred on them, with the tile properties.
    static Value record(int row, const std::vector<int>& cells,
                        std::initializer_list<std::pair<const char*, Value>> tile = {}, int tiledId = 500) {
        Value made = g_configCenter->getEnvDevData(row, 1);
        Value tiled = Value::newTable();
        for (const auto& [key, value] : tile) tiled.set(key, value);
        tiled.set("tiledID", tiledId);
        Value nos = Value::newTable();
        for (const int no : cells) nos.table()->append(no);
        tiled.set("Nos", nos);
        made.set("tiledData", tiled);
        const eng::Vec2 at =
            (g_supFunction->getCenterPointByNo(cells.front()) + g_supFunction->getCenterPointByNo(cells.back())) / 2.0f;
        made.set("pos", point(at));
        return made;
    }
    template <class Device>
    static Device& lay(const Value& made) {
        const std::string name(made["properties"]["name"].asString());
        return dynamic_cast<Device&>(*g_objectCenter->create(TypeInfo::get(name), made));
    }
    static Value point(const eng::Vec2& at) {
        Value p = Value::newTable();
        p.set("x", at.x);
        p.set("y", at.y);
        return p;
    }
    // Puts the hero at the centre of a cell; it learns its cell on its next update.
    void standHeroOn(int no) {
        hero()._node->setPosition(g_supFunction->getCenterPointByNo(no));
        frames(1);
    }
    static void place(Object& actor, int no) { actor._node->setPosition(g_supFunction->getCenterPointByNo(no)); }
    static std::string job(const Object& actor) { return std::string(actor.getStatus(StatusSlot::curJob).asString()); }
    static bool road(int no) { return g_gameModel->_pathData[static_cast<std::size_t>(no)] == 1; }
    // Frames of the director at 1/60 s with the actions of every node, which time the devices' animations.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            ctrl().update(1.0f / 60.0f);
            runActions(1.0f / 60.0f);
        }
    }
    void seconds(double span) { frames(static_cast<int>(span * 60.0 + 0.5)); }
};

}  // namespace device_test
