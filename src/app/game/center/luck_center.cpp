/*
 * Drops baskets of goods from the top of the screen and turns them into awards. addLuckGoods
 * advances the clocks and makes two kinds of drop: timed ones, drawn by weight at random
 * intervals, and stage ones, each tried once at its time. drop files the basket in the game
 * model's list, and collect takes it out again, whether it was tapped, sank low enough or ended
 * its fall. start must run first, since it sets the drop range and resets the clocks.
 */
#include "app/game/center/luck_center.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/app_random.h"
#include "app/game/center/rungame_center.h"
#include "app/game/fg_layer.h"
#include "app/game/game_model.h"
#include "app/game/other/support_function.h"
#include "app/ui/game_ui/game_hud.h"
#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/motion_actions.h"
#include "engine/core/director.h"
#include "engine/scene/sprite.h"
#include "morvix/package_factory.h"
#include "morvix/table.h"

using morvix::Value;

namespace {

constexpr int kBasketZ = 1000;

// Copies one level only: new keys can be set on the result without touching the entry, but nested
// tables stay shared. The entry must be a table.
Value copyOf(const Value& entry) {
    Value copy = Value::newTable();
    for (const auto& [key, value] : *entry.table()) {
        copy.set(key, value);
    }
    return copy;
}

}  // namespace

void LuckCenter::start() {
    const float width = eng::Director::getInstance().getVisibleSize().width;
    _randomLWidth = 0.15f * width;
    _randomRWidth = 0.85f * width;
    _luckStage = 0;
    _luckStageElapse = 0.0;
    _luckNextTime = 0.0;
    _luckElapse = 0.0;
    _luckSparseId = 0;
    _luckSparseData = Value();
    // The bar's top edge is kept in the foreground layer's coordinates, where the baskets move.
    // Without a bar or that layer it stays 0, and kCollectBelow alone sets the collecting line.
    _barTop = 0.0f;
    const GameHud* hud = g_gameModel->_gameUILayer;
    const eng::Node* bar = hud != nullptr ? hud->seekWidget("downPanel") : nullptr;
    if (bar != nullptr && g_gameModel->_FgLayer != nullptr) {
        _barTop = g_gameModel->_FgLayer->convertToNodeSpace({0.0f, bar->getWorldBoundingBox().getMaxY()}).y;
    }
}

void LuckCenter::addLuckGoods(float dt) {
    GameModel& model = *g_gameModel;
    _luckStageElapse += dt;
    _luckElapse += dt;
    model._stageTime += dt;
    if (g_rungameCenter != nullptr && g_rungameCenter->_curStageId > _luckStage) {
        // The stage only moves up, and both stage clocks restart with it, so the times of stage
        // drops count from the start of their stage.
        _luckStage = g_rungameCenter->_curStageId;
        _luckStageElapse = 0.0;
        model._stageTime = 0.0;
    }
    nextSection();
    // Before any section applies there is no interval to wait for, so nothing drops.
    if (!_luckSparseData.isNil() && _luckElapse > _luckNextTime) {
        _luckElapse = 0.0;
        _luckNextTime = drawInterval();
        timedDrop();
    }
    stageDrops();
}

// Moves on by at most one section per call. With sections at 0, 30 and 60 and a game time of 65,
// the first call takes section 1, the next two calls 2 and 3. A new section draws a new interval,
// but the time already waited still counts.
void LuckCenter::nextSection() {
    const Value& sparse = g_gameModel->_luckConfigData["sparse"];
    for (std::size_t i = static_cast<std::size_t>(_luckSparseId) + 1; i <= sparse.length(); ++i) {
        if (sparse[i]["timeSection"].asNumber() <= g_gameModel->_gameTime) {
            _luckSparseId = static_cast<int>(i);
            _luckSparseData = sparse[i];
            _luckNextTime = drawInterval();
            return;
        }
    }
}

double LuckCenter::drawInterval() const {
    const Value& prodt = _luckSparseData["prodt"];
    // Both ends are included and whole: {5, 8} gives 5, 6, 7 or 8.
    return appRandom::uniform(static_cast<int>(prodt[1].asInt()), static_cast<int>(prodt[2].asInt()));
}

void LuckCenter::timedDrop() {
    const Value& pool = g_gameModel->_luckConfigData["box"];
    std::vector<std::size_t> candidates;
    std::vector<double> weights;
    for (std::size_t i = 1; i <= pool.length(); ++i) {
        if (pool[i]["data"]["starTime"].asNumber() < g_gameModel->_gameTime) {
            // Holds positions in the pool, which count from 1, while the pick below counts from 0
            // in this list. If entries 2 and 4 are eligible, pick 1 means pool entry 4.
            candidates.push_back(i);
            weights.push_back(pool[i]["data"]["weight"].asNumber());
        }
    }
    // No candidate: nothing drops, and the next due time comes as usual.
    const auto picked = candidates.empty() ? std::nullopt : g_supFunction->getRdIndexByPro(candidates.size(), weights);
    if (!picked) {
        return;
    }
    const Value entry = pool[candidates[*picked]];
    const Value& data = entry["data"];
    // Here "time" is the number of drops left: an entry at 2 stays in the pool with 1, and an
    // entry at 1 falls to 0 and is removed.
    data.set("time", data["time"].asNumber() - 1);
    const Value good = copyOf(data);
    if (data["time"].asNumber() < 1) {
        pool.table()->remove(candidates[*picked]);
    }
    drop(good);
}

void LuckCenter::stageDrops() {
    const Value& stageRandom = g_gameModel->_luckConfigData["stageRandom"];
    // Going backwards, a removal shifts only entries already visited, so none is skipped.
    for (std::size_t i = stageRandom.length(); i >= 1; --i) {
        const Value entry = stageRandom[i];
        if (entry["stage"].asInt() != _luckStage || entry["time"].asNumber() >= _luckStageElapse) {
            continue;
        }
        // Removed before the draw, so an entry gets a single chance even when the draw fails. The
        // entry was taken by value and stays usable after the removal.
        stageRandom.table()->remove(i);
        // Drawn in 0-99, so a chance of 100 always drops and 0 never does.
        if (appRandom::uniform(0, 99) < entry["data"]["pro"].asNumber()) {
            drop(copyOf(entry["data"]));
        }
    }
}

std::shared_ptr<eng::Node> LuckCenter::getGoodSprite(const std::string& pictureName) {
    const auto basket = morvix::pFactory::spriteCreate("lanzi_hou.png");
    basket->setAnchorPoint({0.5f, 1.0f});
    const eng::Size size = basket->getContentSize();
    // Kept for getSPContentSize, which therefore describes the basket made last and has to be
    // called after this method.
    _basketSize = size;
    const eng::Vec2 middle{size.width / 2, size.height / 2};
    // Children of equal order are drawn as added, so the good's picture lies over the basket's own
    // image and under the second one.
    for (const std::string& layer : {pictureName, std::string("lanzi_qian.png")}) {
        const auto sprite = morvix::pFactory::spriteCreate(layer);
        sprite->setPosition(middle);
        basket->addChild(sprite);
    }
    static constexpr const char* kBalloons[] = {"qiqiu_bule.png", "qiqiu_green.png", "qiqiu_red.png",
                                                "qiqiu_yellow.png"};
    const auto balloon = morvix::pFactory::spriteCreate(kBalloons[appRandom::uniform(0, 3)]);
    balloon->setAnchorPoint({0.5f, 0.0f});
    balloon->setPosition({size.width / 2, size.height});
    basket->addChild(balloon);
    return basket;
}

Value LuckCenter::getSPContentSize() const {
    Value sz = Value::newTable();
    sz.set("width", _basketSize.width);
    // A basket 80 by 60 reports 80 by 120. drop uses this height for the starting point, and
    // collectAt uses both values as its reach.
    sz.set("height", 2 * _basketSize.height);
    return sz;
}

void LuckCenter::drop(const Value& good) {
    FgLayer* fg = g_gameModel->_FgLayer;
    if (fg == nullptr) {
        return;
    }
    const bool coin = good["name"].asString() == "coin";
    const auto basket = getGoodSprite(coin ? "gold_gameui.png" : std::string(good["name"].asString()) + "_icon.png");
    const Value sz = getSPContentSize();
    const float x =
        static_cast<float>(appRandom::uniform(static_cast<int>(_randomLWidth), static_cast<int>(_randomRWidth)));
    const float top =
        eng::Director::getInstance().getVisibleSize().height + static_cast<float>(sz["height"].asNumber());
    // The anchor is at the basket's top, so on a screen 640 high a basket 60 high starts at 760
    // with its lower edge at 700, out of view.
    basket->setPosition({x, top});
    // A basket that reaches the ground uncollected (the fall check did not run) is collected there.
    basket->runAction(eng::Sequence::create(
        {eng::MoveTo::create(static_cast<float>(kActionTime), {x, 0.0f}), eng::CallFunc::create([at = basket.get()] {
             if (g_luckCenter != nullptr) g_luckCenter->collect(at);
         })}));
    fg->addChild(basket, kBasketZ);
    // This is the same table as the argument, so nodeData is written into it; callers pass a fresh
    // copy to keep the configuration unchanged.
    Value record = good;
    Value nodeData = Value::newTable();
    nodeData.set("sz", sz);
    record.set("nodeData", nodeData);
    g_gameModel->addLuckGood(basket.get(), record);
}

void LuckCenter::luckGoodsUpdate(float) {
    std::vector<eng::Node*> low;
    for (const auto& [basket, good] : g_gameModel->_luckGoodsList) {
        // Anchored at its top: its bottom is its height below.
        const float line = std::max(kCollectBelow, _barTop + basket->getContentSize().height);
        // With the bar's top at 100 and a basket 60 high the line is 160, unless kCollectBelow is
        // higher. Baskets are gathered first because collect erases from the list being walked.
        if (basket->getPositionY() < line) low.push_back(basket);
    }
    for (eng::Node* basket : low) {
        collect(basket);
    }
}

void LuckCenter::collect(eng::Node* basket) {
    GameModel& model = *g_gameModel;
    const auto found = model._luckGoodsList.find(basket);
    // A basket no longer in the list was already collected, so a second request gives no second
    // award.
    if (found == model._luckGoodsList.end()) {
        return;
    }
    const Value& good = found->second;
    // The award and the position are read before the erase and the removal, because the good lives
    // in the list entry and the node may go away with its parent's hold on it.
    Value award = Value::newTable();
    award.set("id", good["name"].asString() == "coin" ? Value(0) : good["id"]);
    award.set("num", good["num"]);
    const eng::Vec2 pos = basket->getPosition();
    model._luckGoodsList.erase(found);
    basket->stopAllActions();
    basket->removeFromParent();
    model.addShowAward(award, pos);
}

bool LuckCenter::collectAt(const eng::Vec2& pos) {
    for (const auto& [basket, good] : g_gameModel->_luckGoodsList) {
        const Value& reach = good["nodeData"]["sz"];
        const eng::Vec2 at = basket->getPosition();
        // The reach applies to each side: a basket at x 300 with width 80 takes taps between 220
        // and 380, ends excluded.
        if (std::abs(at.x - pos.x) < reach["width"].asNumber() && std::abs(at.y - pos.y) < reach["height"].asNumber()) {
            collect(basket);
            // One tap takes one basket, and the loop must end here because collect has erased the
            // entry it stands on.
            return true;
        }
    }
    return false;
}

void LuckCenter::clear() {
    // With no section held, timed drops stop until nextSection finds a later one; the section
    // number and the clocks are reset by start.
    _luckSparseData = Value();
}
