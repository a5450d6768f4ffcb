/*
 * Carries grounded actors by posting them a state packet, and scrolls a repeating texture to
 * match. construct reads the cells, opens them for path finding and builds the belt with its two
 * end boards; init sets the texture area and prepares the shared packet. While _hasTriggre is set,
 * update looks for actors first and scrolls second; the movement itself is left to the posted
 * state.
 */
#include "app/game/object/environment_device/conveyor.h"

#include <algorithm>

#include "app/game/center/object_center.h"
#include "app/game/center/path_finding_center.h"
#include "app/game/ctrl/logic_ctrl.h"
#include "app/game/game_model.h"
#include "app/game/object/enemy/enemy_base.h"
#include "app/game/object/roles/test_player.h"
#include "engine/render/texture.h"
#include "engine/scene/sprite.h"
#include "morvix/package_factory.h"

namespace {

constexpr int kBeltLayer = 1;
constexpr int kBoardOrder = 10;

// How a picture lies for a belt direction: a quarter turn clockwise, mirrored top to bottom, and the side of the
// belt's centre it stands on (-1 before, +1 behind; boards only).
struct Lie {
    bool turned;
    bool mirrored;
    float side;
};
struct Looks {
    Lie belt, board1, board2;
};

// Horizontal belts turn the picture and vertical ones do not; opposite directions mirror it the
// other way. Down and any unlisted value share the default.
Looks looksFor(Direction dir) {
    switch (dir) {
        case Direction::Left:
            return {{true, false, 0}, {true, false, -1}, {true, true, 1}};
        case Direction::Right:
            return {{true, true, 0}, {true, true, 1}, {true, false, -1}};
        case Direction::Up:
            return {{false, true, 0}, {false, true, -1}, {false, false, 1}};
        default:
            return {{false, false, 0}, {false, false, -1}, {false, true, 1}};
    }
}

void lay(eng::Sprite& sprite, const Lie& lie, float half) {
    if (lie.turned) sprite.setRotation(90.0f);
    sprite.setFlippedY(lie.mirrored);
    // The side picks the end and half is the distance to it. A Left belt of three cells 80 high
    // has a half of 120, so board1 lies at x -120 and board2 at x 120; the belt has side 0 and
    // stays centred.
    sprite.setPosition(lie.turned ? eng::Vec2{lie.side * half, 0.0f} : eng::Vec2{0.0f, lie.side * half});
}

}  // namespace

void Conveyor::construct(Object* owner, const morvix::Value& args) {
    EnvDeviceBase::construct(owner, args);
    _speed = dataNumber("speed");
    _dir = static_cast<Direction>(_tiledData["dir"].asInt());
    _tiledId = static_cast<int>(_tiledData["tiledID"].asInt());
    const morvix::Value& cells = _tiledData["Nos"];
    for (std::size_t i = 1; i <= cells.length(); ++i) _Nos.push_back(static_cast<int>(cells[i].asInt()));
    for (const int no : _Nos) {
        fileCell(no, kBeltLayer);
        // A belt is walkable even where the map has no road under it.
        g_pathFinding->setNodeInfByNo(no, true);
    }
    _isBrick = true;
    // Only the value 1 starts the belt running; startChange flips this flag later.
    _hasTriggre = _tiledData["isOpen"].asInt() == 1;
    buildLooks();
}

void Conveyor::buildLooks() {
    addToWorld(-1);
    const eng::Size grid = g_gameModel->_gridSize;
    const float half = static_cast<float>(_Nos.size()) * grid.height / 2.0f;
    const Looks looks = looksFor(_dir);
    _sp = eng::Sprite::create("env_conveyor_1.png");
    if (const std::shared_ptr<eng::Texture>& texture = _sp->getTexture()) {
        texture->setAntiAliasTexParameters();
        // Repeating is needed because _texRect can be taller than the texture and its origin moves
        // beyond it.
        texture->setRepeated(true);
    }
    const eng::Size tex = _sp->getContentSize();
    if (tex.width > 0.0f && tex.height > 0.0f) {
        _sp->setScaleX(grid.width / tex.width);
        _sp->setScaleY(grid.height / tex.height);
    }
    // The rectangle spans one texture height per cell: three cells and a texture 64 high give 192.
    // The scale set above fits one texture to one cell.
    _texRect = {0.0f, 0.0f, tex.width, static_cast<float>(_Nos.size()) * tex.height};
    lay(*_sp, looks.belt, half);
    _node->addChild(_sp, 1);
    board1 = morvix::pFactory::spriteCreate("env_conveyor_t.png");
    board2 = morvix::pFactory::spriteCreate("env_conveyor_t.png");
    lay(*board1, looks.board1, half);
    lay(*board2, looks.board2, half);
    _node->addChild(board1, kBoardOrder);
    _node->addChild(board2, kBoardOrder);
}

void Conveyor::init(const morvix::Value& args) {
    EnvDeviceBase::init(args);
    registerTiledId(_tiledId, *this);
    _sp->setTextureRect(_texRect);
    morvix::Value data = morvix::Value::newTable();
    data.set("speed", _speed);
    data.set("dir", enumValue(_dir));
    data.set("tobj", _objectId);
    data.set("Nos", _tiledData["Nos"]);
    _packet = createStateData("inConveyorFloor", "InConveyorFloorCtrl", data);
}

void Conveyor::update(float dt) {
    EnvDeviceBase::update(dt);
    if (!_hasTriggre) return;
    onAttack();
    UVAct(dt);
}

bool Conveyor::carries(const Object& actor, int cell) const {
    // The status test keeps an actor already being carried from getting the packet again on every
    // frame.
    return !actor.getStatus(StatusSlot::inConveyorFloor).truthy() &&
           std::find(_Nos.begin(), _Nos.end(), cell) != _Nos.end();
}

void Conveyor::onAttack() {
    for (auto [item, base] : g_objectCenter->pool(PoolId::enemy).pair_iter()) {
        auto& enemy = static_cast<EnemyBase&>(*base);
        if (onGround(enemy) && carries(enemy, enemy._posNo)) enemy._logicCtrl->addWaitStatus(_packet);
    }
    if (TestPlayer* hero = groundHero(); hero != nullptr && carries(*hero, hero->_posNo)) {
        hero->_logicCtrl->addWaitStatus(_packet);
    }
}

void Conveyor::UVAct(float dt) {
    // The origin falls by 50 a second and is not wrapped: after two seconds it is -100, which
    // still shows the pattern because the texture repeats.
    _v -= _uvSpeed * dt;
    _texRect.origin.y = _v;
    _sp->setTextureRect(_texRect);
}
