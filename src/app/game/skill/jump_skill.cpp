/*
 * Makes a chasing enemy leap over hazard cells on its way to the hero. On decision frames check
 * looks a short way ahead; if another cell there holds a listed hazard, readyJump finds a path to
 * the hero and walks it in cell-sized steps until it can choose a landing point. The result is
 * queued on the owner's logic control as a "jump" state, so this skill plans the move and does not
 * perform it.
 */
#include "app/game/skill/jump_skill.h"

#include "app/game/center/path_finding_center.h"
#include "app/game/ctrl/logic_ctrl.h"
#include "app/game/ctrl/support/battle_cells.h"
#include "app/game/game_model.h"
#include "app/game/object/object.h"
#include "app/game/object/roles/test_player.h"
#include "app/game/other/value_point.h"
#include "morvix/table.h"

namespace {

constexpr double kLookAheadCells = 0.25;
constexpr double kDefaultMaxCells = 4.0;
constexpr float kIllHopCells = 0.5f;
constexpr float kLandBackShare = 0.6f;  // a landing is pulled back this share of a step from the first safe cell

// Every enemy's plan reuses one path buffer: plans never overlap.
PathFinding::Path& scratchPath() {
    static PathFinding::Path path;
    return path;
}

eng::Vec2 directionOf(const eng::Vec2& from, const eng::Vec2& to) {
    const eng::Vec2 d = to - from;
    // Two equal points give a zero vector instead of a division by zero.
    const float length = d.length();
    return length > 0.0f ? d / length : eng::Vec2{};
}

}  // namespace

void JumpSkill::construct(Object* owner, const morvix::Value& data) {
    SkillBase::construct(owner, data);
    // Without a needJump table the list stays empty, no cell counts as a hazard, and the skill
    // never jumps.
    if (morvix::Table* names = data["needJump"].table()) {
        names->forEach([this](const morvix::Value&, const morvix::Value& name) {
            if (name.isString()) _needJump.emplace_back(name.asString());
        });
    }
    const double g = g_gameModel->_gridSize.width;
    _maxLen = data["maxLen"].asNumber(kDefaultMaxCells * g);
    _dis = kLookAheadCells * g;
}

void JumpSkill::init(const morvix::Value&) {
    joinDecFrame();
}

void JumpSkill::update(float dt) {
    SkillBase::update(dt);
    if (isDecFrame()) check();
}

void JumpSkill::check() {
    if (_object == nullptr || _object->getStatus(StatusSlot::curJob).asString() != "chase") return;
    eng::Vec2 p = _object->getPosition();
    const std::optional<int> c = g_supFunction->getMapNoByPoint(p);
    _illJump = c && g_gameModel->getNoData(*c, "gluefloor") != nullptr;
    const auto dir = static_cast<Direction>(_object->getStatus(StatusSlot::curDir).asInt());
    if (dir == Direction::None) return;
    p += battle_cells::unitOf(dir) * static_cast<float>(_dis);
    // Looking past a row's end finds the sea, not the first cell of the next row.
    const std::optional<int> n = g_supFunction->getMapNoByPoint(p);
    // The cell underfoot is ignored, so an enemy already standing in a hazard does not jump
    // because of it. With cells 40 wide, the look-ahead is 10.
    if (n != c && isHazard(n)) readyJump();
}

bool JumpSkill::isHazard(std::optional<int> no) const {
    if (!no) return false;
    for (const std::string& name : _needJump) {
        if (g_gameModel->getNoData(*no, name) != nullptr) return true;
    }
    return false;
}

void JumpSkill::readyJump() {
    const TestPlayer* hero = g_gameModel->_player;
    if (_object == nullptr || hero == nullptr) return;
    PathFinding::Path& path = scratchPath();
    eng::Vec2 cur = _object->getPosition();
    // A path of fewer than two points gives no direction to jump in.
    if (!g_pathFinding->getPathByPos(cur, hero->getPosition(), path) || path.size() < 2) return;
    const auto g = static_cast<float>(g_gameModel->_gridSize.width);
    eng::Vec2 a = directionOf(path[0], path[1]);
    // On a glue floor the enemy manages only a half-cell hop along the path, with no search for a
    // clear landing.
    if (_illJump) {
        jump(cur + a * (kIllHopCells * g), true);
        return;
    }
    std::size_t last = 0;
    std::size_t next = 1;
    double walked = 0.0;
    for (;;) {
        float s = g;
        walked += g;
        // The step is counted before it is taken, so cur is still the last point within reach. On
        // a straight path with cells of 40 and the default limit of 160, the fifth step makes 200;
        // cur stands at 160 and the landing is 24 short of it, at 136.
        if (walked > _maxLen) {
            jump(cur - a * (kLandBackShare * g), false);
            return;
        }
        // Spends the step's length on path points it reaches, leaving in s what remains for the
        // leg after the last corner. Reaching the final point lands the jump there.
        for (float toNext = cur.distance(path[next]); toNext <= s; toNext = cur.distance(path[next])) {
            s -= toNext;
            cur = path[next];
            last = next++;
            if (next == path.size()) {
                jump(cur, false);
                return;
            }
        }
        a = directionOf(path[last], path[next]);
        cur += a * s;
        if (!isHazard(g_supFunction->getMapNoByPoint(cur))) {
            // Pulls back by a share of s, not of a whole cell, so the landing never slips behind
            // the corner just turned. If 10 of a 40 step went before the corner, s is 30 and the
            // pull-back is 18.
            jump(cur - a * (kLandBackShare * s), false);
            return;
        }
    }
}

void JumpSkill::jump(const eng::Vec2& pos, bool isIll) {
    if (_object == nullptr || _object->_logicCtrl == nullptr) return;
    morvix::Value data = morvix::Value::newTable();
    data.set("target", value_point::pointValue(pos));
    data.set("ill", isIll);
    _object->_logicCtrl->addWaitStatus(createStateData("jump", "JumpCtrl", data));
}
