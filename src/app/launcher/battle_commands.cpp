#include "app/launcher/battle_commands.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/game/center/object_center.h"
#include "app/game/center/rungame_center.h"
#include "app/game/center/zorder_center.h"
#include "app/game/game_ctrl.h"
#include "app/game/game_layer.h"
#include "app/game/game_model.h"
#include "app/game/object/roles/test_player.h"
#include "app/main_ctrl.h"
#include "app/ui/game_ui/game_hud.h"
#include "engine/core/sprite_frame_cache.h"
#include "engine/scene/sprite.h"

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
        hpMax = static_cast<long long>(hero->_fullHp);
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

// A road cell is one the road layer covers, but for a device's cell off the passable road, which has at most a rim.
bool needsBrick(const GameModel& model, int no) {
    const int path = model.roadAt(no);
    return path != -1 && !(path != 1 && model.brickAt(no) == DeviceCell);
}

// Reads the brick pictures off the world layer (its sprites at the brick z value, pedestals aside), so it sees what
// the map builder really drew.
void printBricks(std::ostream& out) {
    const GameModel* model = g_gameModel;
    if (model == nullptr || model->_gameLayer == nullptr) {
        out << "bricks none\n";
        return;
    }
    const auto pedestal = eng::SpriteFrameCache::getInstance().getSpriteFrameByName("pedestal_little_1.png");
    std::vector<eng::Rect> pictures;
    for (const auto& child : model->_gameLayer->getChildren()) {
        const auto* sprite = dynamic_cast<const eng::Sprite*>(child.get());
        if (sprite != nullptr && sprite->getLocalZOrder() == ZorderCenter::getBrickZorder() &&
            !sprite->isFrameDisplayed(pedestal.get())) {
            pictures.push_back(sprite->getBoundingBox());
        }
    }
    int road = 0;
    std::string bare;
    for (int no = 1; no <= model->cellCount(); ++no) {
        if (!needsBrick(*model, no)) continue;
        ++road;
        const eng::Vec2 centre = g_supFunction->getCenterPointByNo(no);
        if (std::none_of(pictures.begin(), pictures.end(), [&](const eng::Rect& r) { return r.containsPoint(centre); }))
            bare += (bare.empty() ? "" : ",") + std::to_string(no);
    }
    out << "bricks road=" << road << " bare=" << (bare.empty() ? "none" : bare) << "\n";
}

}  // namespace

std::vector<eng::ScriptExtension> battleScriptCommands() {
    return {{"level", 1, "level N"}, {"battle", 0, "battle"}, {"cell", 1, "cell N"}, {"bricks", 0, "bricks"},
            {"end", 1, "end 1|0"}};
}

void runBattleScriptCommand(const eng::ScriptCommand& command, std::ostream& out) {
    const int number = static_cast<int>(command.numbers[0]);
    if (command.text == "level") {
        enterLevel(number);
    } else if (command.text == "battle") {
        printBattle(out);
    } else if (command.text == "cell") {
        printCell(number, out);
    } else if (command.text == "bricks") {
        printBricks(out);
    } else if (command.text == "end") {
        // Decides the running battle at once, as a win (1) or a loss (0), for looking at the result screen.
        if (g_gameModel != nullptr && g_gameModel->_gameUILayer != nullptr) g_gameModel->_gameUILayer->gameEnd(number != 0);
    }
}
