// Every kind of trap laid on the road of a shipped level, drawn on its cells, and the screen bomb over the battle:
// the shots are left for a look, in both languages.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/flow/game_session.h"
#include "app/game/center/config_center.h"
#include "app/game/center/object_center.h"
#include "app/game/game_ctrl.h"
#include "app/game/game_layer.h"
#include "app/game/game_model.h"
#include "app/game/object/directed.h"
#include "app/game/object/trap/trap_base.h"
#include "app/launcher/headless_shot.h"
#include "app/main_ctrl.h"
#include "engine/scene/node.h"

namespace flow_test {
namespace {

using morvix::Value;

class TrapsOnTheMap : public GameSession {
protected:
    // Builds the trap from its configuration record: the cell's centre is written into the record
    // as pos, and the class is looked up by the name in the record's own properties. The cast to a
    // reference throws if the created object is no trap.
    static TrapBase& lay(int trapId, int cell) {
        Value record = g_configCenter->getTrapData(trapId, 1);
        const eng::Vec2 at = g_supFunction->getCenterPointByNo(cell);
        Value pos = Value::newTable();
        pos.set("x", at.x);
        pos.set("y", at.y);
        record.set("pos", pos);
        return dynamic_cast<TrapBase&>(
            *g_objectCenter->create(TypeInfo::get(record["properties"]["name"].asString()), record));
    }
    // The language is part of the name, so the second pass of the test does not overwrite the
    // shots of the first.
    static std::filesystem::path shotPath(const std::string& name, int lang) {
        return std::filesystem::temp_directory_path() / ("fz_traps_" + name + "_" + std::to_string(lang) + ".png");
    }
    // An old shot is removed first; otherwise a file from an earlier run would satisfy the check.
    // Only the file's existence is tested, not the picture.
    static void shot(const std::filesystem::path& path) {
        std::filesystem::remove(path);
        EXPECT_TRUE(fz::headlessShot(eng::Director::getInstance(), path.string()));
        EXPECT_TRUE(std::filesystem::exists(path));
    }
};

TEST_F(TrapsOnTheMap, EachTrapIsDrawnOnItsCellAndTheBombOverTheBattle) {
    for (const int lang : {LangConfig::kChinese, LangConfig::kEnglish}) {
        start(lang);
        ASSERT_TRUE(runUntilScene("start_scene", 1200));
        g_mainCtrl->enterGame(4);
        ASSERT_TRUE(runUntilScene("loading_scene", 5) && runUntilScene("game_scene"));
        seconds(0.5);
        GameModel& model = *g_gameModel;
        std::vector<int> road;
        // Cells are numbered from 1 up to and including the count, so entry 0 of the path data is
        // never read.
        for (int no = 1; no <= model.cellCount(); ++no) {
            if (model._pathData[static_cast<std::size_t>(no)] == 1) road.push_back(no);
        }
        // glue, pins, bear trap, ice, catapult, spikes, lure, stone, fire trap: spread along the road
        const int kinds[] = {1, 2, 3, 5, 7, 8, 9, 10, 12};
        // Nine kinds need at least 27 road cells. The index k * size / 9 then moves on by three or
        // more entries: with 27 cells it gives 0, 3, 6 and so on to 24, so no two traps share an
        // entry.
        ASSERT_GE(road.size(), std::size(kinds) * 3);
        std::vector<TrapBase*> laid;
        for (std::size_t k = 0; k < std::size(kinds); ++k) laid.push_back(&lay(kinds[k], road[k * road.size() / 9]));
        // Only traps that have a direction are turned, and this is done before the battle is
        // resumed.
        for (TrapBase* trap : laid) {
            if (auto* directed = dynamic_cast<Directed*>(trap)) directed->setDir(Direction::Right);
        }
        g_gameCtrl->UIResume();
        seconds(2.0);
        for (TrapBase* trap : laid) {
            EXPECT_EQ(trap->_node->getParent(), model._gameLayer) << trap->_name;
            EXPECT_TRUE(trap->_node->isVisible()) << trap->_name;
        }
        shot(shotPath("laid", lang));
        g_objectCenter->create(TypeInfo::get("powderkeg"), Value::newTable());
        seconds(0.8);
        shot(shotPath("missile", lang));
        // The last shot comes 0.8 + 1.1 = 1.9 s of play after the bomb was created.
        seconds(1.1);
        shot(shotPath("blast", lang));
    }
}

}  // namespace
}  // namespace flow_test
