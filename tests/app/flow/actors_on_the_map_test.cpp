// The first level with an enemy of each kind walking a road to the right: drawn with their skeletons, facing the way
// they go, their bars shown after a hit, and the hero at its start. The shot is left for a look.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "app/flow/game_session.h"
#include "app/game/center/config_center.h"
#include "app/game/center/object_center.h"
#include "app/game/ctrl/listener/hp_listener.h"
#include "app/game/ctrl/support/move_by_path.h"
#include "app/game/game_layer.h"
#include "app/game/game_model.h"
#include "app/game/object/enemy/nor_enemy.h"
#include "app/game/object/roles/test_player.h"
#include "app/game/object/skin/skin_base.h"
#include "app/launcher/headless_shot.h"
#include "app/main_ctrl.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_animation.h"
#include "support/scratch_path.h"

namespace flow_test {
namespace {

using morvix::Value;

// The first cell of every run of four road cells along a row of the map, top row first.
std::vector<int> roadRunStarts(const GameModel& model) {
    std::vector<int> starts;
    const int width = model._gridNum.width;
    // Row 0 is the bottom of the map, so counting down visits the top row first.
    for (int y = model._gridNum.height - 1; y >= 0; --y) {
        // Stops where four cells no longer fit, so a run cannot carry on into the next row.
        for (int x = 0; x + 3 < width; ++x) {
            bool road = true;
            // The path data is indexed by cell number, which starts at 1. On a map 10 wide, y 2
            // and x 3 test entries 24 to 27.
            for (int i = 0; i < 4; ++i)
                road = road && model._pathData[static_cast<std::size_t>(y * width + x + i + 1)] == 1;
            if (road) {
                starts.push_back(y * width + x + 1);
                // Leaves the row after its first run, so there is at most one start per row and
                // the walkers built from these starts get rows of their own.
                break;
            }
        }
    }
    return starts;
}

class ActorsOnTheMap : public GameSession {};

TEST_F(ActorsOnTheMap, EnemiesOfEachKindWalkTheRoadFacingTheirWay) {
    start(LangConfig::kEnglish);
    g_mainCtrl->enterGame(1);
    // Stops the test if the battle is not reached, as the model is dereferenced just below.
    ASSERT_TRUE(runUntilScene("loading_scene", 5) && runUntilScene("game_scene"));
    seconds(0.5);
    const std::vector<int> runs = roadRunStarts(*g_gameModel);
    // The loop below takes the first three runs by index.
    ASSERT_GE(runs.size(), 3u);
    // The mover keeps a pointer to the path beside it. It is declared last and so destroyed first,
    // before the path it points to.
    struct Walker {
        NorEnemy* enemy;
        MoveByPath::Path path;
        std::unique_ptr<MoveByPath> mover;
    };
    std::vector<Walker> walkers;
    walkers.reserve(3);                               // the movers hold their paths in place
    const int kinds[][2] = {{1, 2}, {3, 7}, {6, 4}};  // crab, octopus, shark at their levels
    for (std::size_t k = 0; k < 3; ++k) {
        const eng::Vec2 from = g_supFunction->getCenterPointByNo(runs[k]);
        // Three cells further on is the last cell of the run, so the way leads straight to the
        // right.
        const eng::Vec2 to = g_supFunction->getCenterPointByNo(runs[k] + 3);
        // The start position is added to the record before creation, as the object is built from
        // the record alone.
        Value record = g_configCenter->getEnemyData(kinds[k][0], kinds[k][1]);
        Value pos = Value::newTable();
        pos.set("x", from.x);
        pos.set("y", from.y);
        record.set("pos", pos);
        // The class to build is named in the enemy's own data. The cast is unchecked, so the kinds
        // listed above must be ones whose class derives from NorEnemy.
        auto* enemy = static_cast<NorEnemy*>(
            g_objectCenter->create(TypeInfo::get(record["properties"]["name"].asString()), record));
        ASSERT_NE(enemy, nullptr);
        enemy->setStatus(StatusSlot::curBehaviourState, "run");
        walkers.push_back({enemy, {from, to}, nullptr});
        // Made after the walker is in the vector, so that it points to the path stored there and
        // not to a temporary one.
        walkers.back().mover = std::make_unique<MoveByPath>(enemy, &walkers.back().path);
        ASSERT_TRUE(walkers.back().mover->setPosInfByCurPos());
    }
    for (int frame = 0; frame < 60; ++frame) {
        for (Walker& w : walkers) {
            // On a step without a result there is no new position or angle to apply.
            if (w.mover->run(kStep) == MoveByPath::Result::none) continue;
            // The mover only works out position and angle; the test has to carry them over to the
            // node and the direction status itself.
            w.enemy->_node->setPosition(w.mover->_curPos);
            w.enemy->setStatus(StatusSlot::curDir, enumValue(SupportFunction::getDirByAngle(w.mover->_moveAngle)),
                               true);
        }
        frames(1);
    }
    for (Walker& w : walkers) {
        const double hp = w.enemy->getStatus(StatusSlot::curHp).asNumber();
        // Takes away 40 percent of the health, the hit that makes the bar appear; the animation
        // must still be the run afterwards.
        w.enemy->setStatus(StatusSlot::curHp, hp * 0.6, true);
        EXPECT_GT(w.enemy->getPosition().x, w.path.front().x);
        EXPECT_EQ(w.enemy->_skin->_skeleton->getRotationSkewY(), 180.0f) << "faces right";
        EXPECT_EQ(w.enemy->_skin->_skeleton->getCurrentAnimation(), "run");
        EXPECT_TRUE(w.enemy->_hpListerner->_hpProgressorBarBack->isVisible());
    }
    ASSERT_NE(g_gameModel->_player, nullptr);
    EXPECT_NE(g_gameModel->_player->_skin->_skeleton, nullptr);
    // Lets a frame pass after the change of health before the picture is taken.
    frames(1);
    const std::filesystem::path shot = test::scratchPath("fz_actors_level_1.png");
    // Removes the picture of an earlier run, so that finding the file afterwards proves this run
    // wrote it. Removing a file that does not exist is no error.
    std::filesystem::remove(shot);
    EXPECT_TRUE(fz::headlessShot(eng::Director::getInstance(), shot.string()));
    EXPECT_TRUE(std::filesystem::exists(shot));
}

}  // namespace
}  // namespace flow_test
