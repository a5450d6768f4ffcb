/*
 * Gives traps and shells their common life cycle: reading the creation data, entering the cell
 * indexes, and leaving them again at death. A non-empty `_name` is the switch for all filing:
 * fileAt and unfileAt return at once without it, so shells can run the same code. construct fills
 * `_name`, `_type` and `_posNo`, and the later calls, including those made from die, rely on these
 * staying unchanged.
 */
#include "app/game/object/trap/trap_base.h"

#include "app/game/ctrl/logic_ctrl.h"
#include "app/game/game_layer.h"
#include "app/game/game_model.h"
#include "app/game/object/directed.h"
#include "app/ui/wdiget/select_dir_wdiget.h"
#include "engine/core/sprite_frame_cache.h"
#include "engine/core/texture_cache.h"
#include "engine/render/sprite_frame.h"
#include "engine/scene/sprite.h"

namespace {

// Configured traps draw below the actors at the same screen height, shells above them.
constexpr double kConfiguredHeight = -1.2;
constexpr double kUnconfiguredHeight = 0.7;

}  // namespace

void TrapBase::construct(Object* owner, const morvix::Value& args) {
    Object::construct(owner, args);
    const morvix::Value& pos = args["pos"];
    _pos = {static_cast<float>(pos["x"].asNumber()), static_cast<float>(pos["y"].asNumber())};
    _name = std::string(getPropValue("name").asString());
    _type = static_cast<int>(getPropValue("type").asNumber());
    const double gridHeight = g_gameModel->_gridSize.height;
    // An unconfigured object stops here: `_posNo` stays 0 and means no cell. With a grid height of
    // 80 its `_h` is 56, against -96 for a configured trap.
    if (!isConfigured()) {
        _h = kUnconfiguredHeight * gridHeight;
        return;
    }
    _posNo = g_supFunction->getNoByPoint(_pos);
    fileAt(_posNo);
    _h = kConfiguredHeight * gridHeight;
}

void TrapBase::die() {
    Object::die();
    if (_node) _node->setVisible(false);
    if (isConfigured()) unfileAt(_posNo);
    // Directed is no base of TrapBase, so the cast looks sideways through the whole object; it
    // succeeds for kinds such as ThrowTrap that inherit both.
    if (auto* directed = dynamic_cast<Directed*>(this); directed != nullptr && directed->selectDirWdiget != nullptr) {
        directed->selectDirWdiget->remove();
    }
}

/* FILING */

void TrapBase::fileAt(int no, bool withLayer2) {
    if (!isConfigured()) return;
    g_gameModel->insertNoData(no, _name, this);
    if (claimsSpace(withLayer2)) g_gameModel->insertNoSpaceData(no, _type, this);
}

// withLayer2 must match the fileAt call: a layer 2 claim made with it stays in the space index
// when it is left out here.
void TrapBase::unfileAt(int no, bool withLayer2) {
    if (!isConfigured()) return;
    GameModel& model = *g_gameModel;
    if (model.getNoData(no, _name) == this) model.insertNoData(no, _name, nullptr);
    if (claimsSpace(withLayer2) && model.getNoSpaceData(no, _type) == this) model.insertNoSpaceData(no, _type, nullptr);
}

/* HELPERS */

bool TrapBase::onGround(const Object& actor) {
    return actor._isLive && actor._spaceZ.ground;
}

bool TrapBase::struggling(const Object& actor) {
    return actor.getStatus(StatusSlot::inStruggle).truthy();
}

void TrapBase::post(Object& actor, std::string_view state, std::string_view ctrl, const morvix::Value& data) {
    if (actor._logicCtrl != nullptr) actor._logicCtrl->addWaitStatus(createStateData(state, ctrl, data));
}

void TrapBase::setPicture(eng::Sprite& sprite, const std::string& name) {
    // When neither lookup finds the name, the sprite keeps the picture it had.
    if (auto frame = eng::SpriteFrameCache::getInstance().getSpriteFrameByName(name)) {
        sprite.setSpriteFrame(frame);
    } else if (auto texture = eng::TextureCache::getInstance().addImage(name)) {
        sprite.setSpriteFrame(eng::SpriteFrame::create(texture));
    }
}

double TrapBase::dataNumber(const char* field, double def) const {
    return getPropValue("data", field).asNumber(def);
}

void TrapBase::placeOnWorld(int z, eng::Vec2 offset) {
    _node->setPosition(_pos + offset);
    if (GameLayer* world = g_gameModel->_gameLayer) world->addChild(_node, z);
}
