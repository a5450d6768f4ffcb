/*
 * Extends and retracts a bridge by sliding its segment sprites between their resting places and
 * one end. construct lays the segments out and marks their cells; startChange switches the cells
 * and settles the folding end, update advances the change while _isBusy holds, and finishChange
 * flips _isOpen. Until that flip _isOpen is the state being left, and the steps of a change read
 * it that way. Enemies caught on a closing bridge are pushed along by sweep.
 */
#include "app/game/object/environment_device/draw_bridge.h"

#include <algorithm>
#include <array>

#include "app/game/ctrl/support/battle_cells.h"
#include "app/game/ctrl/support/state_show.h"
#include "app/game/game_model.h"
#include "app/game/object/enemy/enemy_base.h"
#include "app/game/object/roles/test_player.h"
#include "engine/scene/sprite.h"
#include "morvix/log.h"
#include "morvix/package_factory.h"

namespace {

// By direction value, Right, Up, Left, Down (1 to 4).
constexpr std::array<Direction, 4> kOpposite = {Direction::Left, Direction::Down, Direction::Right, Direction::Up};
// The picture of a segment at an end of the bridge, and of the head folded into it, by the side that end lies on.
constexpr std::array<const char*, 4> kEndPictures = {"env_drawbridgeright2_1.png", "env_drawbridge_up2.png",
                                                     "env_drawbridgeleft2_1.png", "env_drawbridge_down2.png"};
constexpr std::array<const char*, 4> kHeadPictures = {"env_drawbridgeright_1.png", "env_drawbridge_up.png",
                                                      "env_drawbridgeleft_1.png", "env_drawbridge_down.png"};

// Direction values 1 to 4 become indexes 0 to 3; any other value takes index 3, the entry for
// Down, so the tables are not read out of range.
std::size_t slot(Direction dir) {
    const int value = enumValue(dir);
    return value >= 1 && value <= 4 ? static_cast<std::size_t>(value - 1) : 3;
}
Direction opposite(Direction dir) {
    return kOpposite[slot(dir)];
}
const char* endPicture(Direction side) {
    return kEndPictures[slot(side)];
}
const char* headPicture(Direction side) {
    return kHeadPictures[slot(side)];
}

}  // namespace

void DrawBridge::construct(Object* owner, const morvix::Value& args) {
    BridgeBase::construct(owner, args);
    const std::int64_t dir = _tiledData["dir"].asInt();
    if (dir < 1 || dir > 4) {
        morvix::logf("level %d: drawbridge tile %d has no direction %lld (1 to 4); it extends down",
                     g_gameModel->_tollgateId, _tiledId, static_cast<long long>(dir));
    }
    _dir = dir >= 1 && dir <= 4 ? static_cast<Direction>(dir) : Direction::Down;
    // A level without a numeric isOpen gets an open bridge; a number closes it only when it reads
    // as 0.
    _isOpen = !_tiledData["isOpen"].isNumber() || _tiledData["isOpen"].asInt() != 0;
    _nodePos = _pos;
    _isBrick = true;
    initBridgeSp();
    markCells(_pathNos, _isOpen);
}

void DrawBridge::initBridgeSp() {
    const eng::Size grid = g_gameModel->_gridSize;
    // A horizontal bridge steps by the cell width, so its segments meet on maps of oblong cells too.
    const float step = vertical() ? grid.height : grid.width;
    _bridgeLength = static_cast<float>(_length) * step;
    const eng::Vec2 u = battle_cells::unitOf(_dir);
    for (int i = 1; i <= _length; ++i) {
        // Segment 1 is the base and segment _length the tip, and _targetPos and _pathNos share
        // that order. Three cells with a step of 80 lie at -80, 0 and 80 along the direction.
        const eng::Vec2 place = u * offsetOf(i, step);
        _targetPos.push_back(place);
        _pathNos.push_back(g_supFunction->getNoByPoint(_pos + place));
    }
    addToWorld(-1, brickOffset());
    for (int i = 1; i <= _length; ++i) {
        const char* picture = i == 1         ? endPicture(opposite(_dir))
                              : i == _length ? endPicture(_dir)
                              : vertical()   ? "env_drawbridge_1.png"
                                             : "env_drawbridge2_1.png";
        auto segment = morvix::pFactory::spriteCreate(picture);
        segment->setPosition(_targetPos[static_cast<std::size_t>(i - 1)]);
        segment->setVisible(_isOpen);
        _node->addChild(segment, 1);
        _bridgeSps.push_back(std::move(segment));
    }
    _bridgeHead = morvix::pFactory::spriteCreate(headPicture(opposite(_dir)));
    _bridgeHead->setVisible(!_isOpen);
    _node->addChild(_bridgeHead, 0);
    _startPos = endPos(true);
    _bridgeHead->setPosition(_startPos);
    if (!_isOpen) setBridge(0.0);
}

// The head's picture depends on the end it folds into, so the sprite is replaced and takes over
// the old one's visibility.
void DrawBridge::placeHead(Direction side, const eng::Vec2& at) {
    auto head = morvix::pFactory::spriteCreate(headPicture(side));
    head->setPosition(at);
    head->setVisible(_bridgeHead->isVisible());
    _bridgeHead->removeFromParent();
    _bridgeHead = std::move(head);
    _node->addChild(_bridgeHead, 0);
}

void DrawBridge::startChange() {
    _isBusy = true;
    _changePercent = 0.0;
    // Has to come before the head is shown below, because on closing it swaps in a new head
    // sprite.
    calFlexDir();
    state_show::sound("sound_xuanzhuan");
    if (_isOpen) {
        _onChangeObj = enemiesOn(_pathNos);
        // Blocked as soon as the retraction begins, so path finding gives the bridge up while its
        // segments are still in view.
        markCells(_pathNos, false);
        _bridgeHead->setVisible(true);
    } else {
        markCells(_pathNos, true);
        _bridgeHead->setVisible(false);
        for (const auto& segment : _bridgeSps) segment->setVisible(true);
    }
}

void DrawBridge::calFlexDir() {
    if (!_isOpen) {
        _directRatio = false;
        // Opening starts from the end the bridge last folded into, kept in _isFollow, and moves
        // all segments by the same share.
        _startPos = endPos(_isFollow);
        return;
    }
    const TestPlayer& hero = *g_gameModel->_player;
    const int own = _posNo;
    if (vertical()) {
        // Rows decide: a hero beside the bridge in its own row counts as above it.
        _cdir = g_supFunction->getCoordYByNo(own) > g_supFunction->getCoordYByNo(hero._posNo) ? Direction::Down
                                                                                              : Direction::Up;
    } else {
        _cdir = g_supFunction->getCoordXByNo(own) > g_supFunction->getCoordXByNo(hero._posNo) ? Direction::Left
                                                                                              : Direction::Right;
    }
    // The hero on the base side: the bridge falls back into its tip, all segments together; on the tip side it
    // telescopes into its base.
    const bool intoBase = _cdir == _dir;
    _isFollow = intoBase;
    _directRatio = intoBase;
    _dirVec = battle_cells::unitOf(_cdir);
    _startPos = endPos(intoBase);
    placeHead(intoBase ? opposite(_dir) : _dir, _startPos);
}

void DrawBridge::update(float dt) {
    BridgeBase::update(dt);
    if (_isBusy) onChange(dt);
}

void DrawBridge::onChange(float dt) {
    _changePercent += kDrawSpeed * dt;
    // _changePercent climbs to 100 both ways; closing turns it round, so 30 done leaves the bridge
    // 70 out. The last step may overshoot, and setBridge clamps it before finishChange runs.
    setBridge(_isOpen ? 100.0 - _changePercent : _changePercent);
    if (_changePercent >= 100.0) finishChange();
}

void DrawBridge::setBridge(double percent) {
    percent = std::clamp(percent, 0.0, 100.0);
    const auto n = static_cast<double>(_length);
    for (std::size_t i = 0; i < _bridgeSps.size(); ++i) {
        // When telescoping, the segments nearest the base hold still longest. With four segments
        // at 50 percent the shares are 100, 100, 66.7 and 50, so the first two are still in place
        // while the others have moved in.
        const double share = _directRatio ? std::min(100.0, percent * n / static_cast<double>(i + 1)) : percent;
        _bridgeSps[i]->setPosition(_startPos + (_targetPos[i] - _startPos) * static_cast<float>(share / 100.0));
    }
    if (!_onChangeObj.empty()) sweep(percent);
}

void DrawBridge::sweep(double percent) {
    // From 0.2 lengths beyond the hero's end at the start to 0.2 beyond the far end when the bridge is in.
    const eng::Vec2 line = _nodePos + _dirVec * static_cast<float>((percent * 0.014 - 0.7) * _bridgeLength);
    for (const int id : _onChangeObj) {
        EnemyBase* enemy = liveEnemy(id);
        if (enemy == nullptr || !enemy->_spaceZ.ground) continue;
        eng::Vec2 at = enemy->getPosition();
        // Only an enemy on the hero's side of the line is moved, back onto the line; a zero
        // component of _dirVec leaves that coordinate as it was.
        if ((_dirVec.x > 0.0f && at.x > line.x) || (_dirVec.x < 0.0f && at.x < line.x)) at.x = line.x;
        if ((_dirVec.y > 0.0f && at.y > line.y) || (_dirVec.y < 0.0f && at.y < line.y)) at.y = line.y;
        // _posNo is not touched here; EnemyBase::update refiles the enemy from its new position.
        enemy->_node->setPosition(at);
    }
}

void DrawBridge::finishChange() {
    _isBusy = false;
    const bool retracted = _isOpen;
    _isOpen = !_isOpen;
    // Emptied so that the next opening, which fills no list, does not sweep the enemies of this
    // retraction.
    _onChangeObj.clear();
    if (retracted) {
        // The folded segments lie stacked on the head and are drawn in front of it, so they are
        // hidden to leave it in view.
        for (const auto& segment : _bridgeSps) segment->setVisible(false);
    }
}
