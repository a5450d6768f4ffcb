#include "app/launcher/battle_commands.h"

#include <cstdio>

#include "app/game/center/object_center.h"
#include "app/game/center/rungame_center.h"
#include "app/game/game_ctrl.h"
#include "app/game/game_layer.h"
#include "app/game/game_model.h"
#include "app/game/object/roles/test_player.h"
#include "app/main_ctrl.h"

namespace {

const char* resultWord(GameCtrl::Result result) {
    switch (result) {
        case GameCtrl::Result::won:
            return "won";
        case GameCtrl::Result::lost:
            return "lost";
        default:
            return "running";
    }
}

void enterLevel(int level) {
    // Like the result screen's continue: a running battle is left first.
    if (g_gameCtrl != nullptr) {
        g_gameCtrl->exitGame();
    }
    g_mainCtrl->enterGame(level, false);
}

void printBattle(std::ostream& out) {
    const GameModel* model = g_gameModel;
    if (model == nullptr || g_gameCtrl == nullptr) {
        out << "battle none\n";
        return;
    }
    long long hp = 0;
    long long hpMax = 0;
    if (const TestPlayer* hero = model->_player) {
        hp = hero->getStatus(StatusSlot::curHp).asInt();
        hpMax = hero->getPropValue("hp").asInt();
    }
    const int stage = g_rungameCenter != nullptr ? g_rungameCenter->_curStageId : 0;
    const int stages = g_rungameCenter != nullptr ? g_rungameCenter->_sumStage : 0;
    char line[256];
    std::snprintf(line, sizeof line,
                  "battle level=%d stage=%d/%d time=%.1f money=%d hp=%lld/%lld enemies=%d towers=%d traps=%d "
                  "paused=%d result=%s\n",
                  model->_tollgateId, stage, stages, model->_gameTime, model->_money, hp, hpMax,
                  g_objectCenter->liveCount(PoolId::enemy), g_objectCenter->liveCount(PoolId::tower),
                  g_objectCenter->liveCount(PoolId::trap), model->_gameIsPause ? 1 : 0,
                  resultWord(g_gameCtrl->result()));
    out << line;
}

void printCell(int no, std::ostream& out) {
    const GameModel* model = g_gameModel;
    if (model == nullptr || !model->isCell(no)) {
        out << "cell " << no << " none\n";
        return;
    }
    eng::Vec2 centre = g_supFunction->getCenterPointByNo(no);
    // The map may be scrolled: the point is where the cell shows on the screen.
    if (model->_gameLayer != nullptr) {
        centre = model->_gameLayer->convertToWorldSpace(centre);
    }
    char line[96];
    std::snprintf(line, sizeof line, "cell %d %.1f %.1f\n", no, centre.x, centre.y);
    out << line;
}

}  // namespace

std::vector<eng::ScriptExtension> battleScriptCommands() {
    return {{"level", 1, "level N"}, {"battle", 0, "battle"}, {"cell", 1, "cell N"}};
}

void runBattleScriptCommand(const eng::ScriptCommand& command, std::ostream& out) {
    const int number = static_cast<int>(command.numbers[0]);
    if (command.text == "level") {
        enterLevel(number);
    } else if (command.text == "battle") {
        printBattle(out);
    } else if (command.text == "cell") {
        printCell(number, out);
    }
}
