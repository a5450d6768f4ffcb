/*
 * Passes awards and used items on to the game model: coins become money, and the speed potion
 * queues a status on the hero. Every used item, whatever its effect, leaves the bag by one.
 */
#include "app/game/center/award_center.h"

#include "app/game/center/config_center.h"
#include "app/game/ctrl/logic_ctrl.h"
#include "app/game/game_model.h"
#include "app/game/object/roles/test_player.h"
#include "app/game/other/state_data.h"

namespace {

constexpr int kSpeedPotion = 102;

}  // namespace

void AwardCenter::addAward(std::string_view name, int count) {
    if (name == "coin") {
        g_gameModel->incMoney(count);
    }
}

void AwardCenter::useItem(int id) {
    const morvix::Value item = g_configCenter->getTrapData(id, 1);
    TestPlayer* hero = g_gameModel->_player;
    // The strength and duration come from the level 1 row of the item's trap record.
    if (id == kSpeedPotion && hero != nullptr && hero->_logicCtrl != nullptr) {
        const morvix::Value& data = item["properties"]["data"];
        morvix::Value speedUp = morvix::Value::newTable();
        speedUp.set("speed", data["increment"]);
        speedUp.set("time", data["span"]);
        hero->_logicCtrl->addWaitStatus(createStateData("speedUp", "SpeedUpCtrl", speedUp));
    }
    g_gameModel->incTrapData({id, -1});
}
