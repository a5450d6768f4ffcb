// A battle of the fixture levels with the real hero, enemies, skins and listeners on the generated skeletons; the
// other kinds the levels name stay stand-ins.
#pragma once

#include <string>

#include "app/game/battle_fixture.h"
#include "app/game/center/rungame_center.h"
#include "app/game/ctrl/control_classes.h"
#include "app/game/ctrl/listener/behaviour_listener.h"
#include "app/game/ctrl/listener/hp_listener.h"
#include "app/game/object/actor/actor_classes.h"
#include "app/game/object/enemy/nor_enemy.h"
#include "app/game/object/skin/skin_base.h"
#include "app/game/object/skin/skin_classes.h"
#include "engine/core/file_utils.h"
#include "engine/scene/progress_timer.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_animation.h"
#include "support/scoped_globals.h"

namespace actor_test {

using morvix::Value;

class ActorBattleTest : public battle_test::BattleTest {
protected:
    void SetUp() override {
        static const bool registered = [] {
            registerControlClasses(ObjectCenter::classes());
            registerSkinClasses(ObjectCenter::classes());
            registerActorClasses(ObjectCenter::classes());
            return true;
        }();
        (void)registered;
        eng::FileUtils& files = eng::FileUtils::getInstance();
        files.setResourceRoots({std::string(FZ_SOURCE_DIR) + "/build/res-gen"});
        files.setSearchPaths({"image/"});
        BattleTest::SetUp();
    }
    void TearDown() override {
        // The runner comes back before the battle ends, so the battle's end lets go of it.
        stagesOff.restore();
        BattleTest::TearDown();
    }
    // The tests bring their own enemies: the level's waves stay out of the count and the first stage's opening
    // pause never comes. The runner of the battle left comes back before it is left, and the new battle's is put
    // aside in its turn.
    void enterAndStart(int level) {
        stagesOff.restore();
        BattleTest::enterAndStart(level);
        stagesOff.set(g_rungameCenter, nullptr);
    }

    TestPlayer& hero() { return *model()._player; }
    // An enemy of the common table's id and level, spawned at the centre of a cell.
    NorEnemy& spawn(int id, int level, int cell) {
        Value record = g_configCenter->getEnemyData(id, level);
        const eng::Vec2 at = g_supFunction->getCenterPointByNo(cell);
        Value pos = Value::newTable();
        pos.set("x", at.x);
        pos.set("y", at.y);
        record.set("pos", pos);
        const std::string kind(record["properties"]["name"].asString());
        return static_cast<NorEnemy&>(*g_objectCenter->create(TypeInfo::get(kind), record));
    }
    // Whether the enemy of that id still lives; the registry destroys a dead one, so tests ask by id.
    static bool enemyLives(int objectId) {
        for (const auto& [item, object] : g_objectCenter->pool(PoolId::enemy).pair_iter()) {
            if (object->_objectId == objectId && object->_isLive) return true;
        }
        return false;
    }
    static eng::SkeletonAnimation& skeleton(const Object& actor) { return *actor._skin->_skeleton; }
    static std::string playing(const Object& actor) { return skeleton(actor).getCurrentAnimation(); }

    test::ScopedGlobals stagesOff;
};

}  // namespace actor_test
