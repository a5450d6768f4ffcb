/*
 * Carries a tower from its filing on a cell to its undo. construct files it by cell and name, init
 * adds it to the tower list by id, and die takes both entries out again. Between these, the
 * building helpers that a kind's init calls make the skin, place the node on the world layer and
 * create the skill.
 */
#include "app/game/object/tower/tower_base.h"

#include "app/game/center/object_center.h"
#include "app/game/center/zorder_center.h"
#include "app/game/game_layer.h"
#include "app/game/game_model.h"
#include "app/game/object/directed.h"
#include "app/game/other/value_point.h"
#include "app/ui/wdiget/select_dir_wdiget.h"
#include "engine/scene/sprite.h"
#include "morvix/package_factory.h"

void TowerBase::construct(Object* owner, const morvix::Value& args) {
    Object::construct(owner, args);
    // The cell number and name are kept because die needs the same pair to find the entry.
    _posNo = g_supFunction->getNoByPoint(posOf(args));
    _name = std::string(getPropValue("name").asString());
    g_gameModel->insertNoData(_posNo, _name, this);
}

void TowerBase::init(const morvix::Value& data) {
    Object::init(data);
    g_gameModel->_towerList[_objectId] = this;
}

void TowerBase::die() {
    Object::die();
    GameModel& model = *g_gameModel;
    // Cleared only while the entry still points to this tower, so another tower filed there under
    // the same name keeps its place.
    if (model.getNoData(_posNo, _name) == this) model.insertNoData(_posNo, _name, nullptr);
    if (_node) _node->setVisible(false);
    for (const std::shared_ptr<eng::Node>& node : _otherWdiget) node->removeFromParent();
    model._towerList.erase(_objectId);
    // Only towers that are also Directed can have a facing chooser, hence the cast across to that
    // base.
    if (auto* directed = dynamic_cast<Directed*>(this); directed != nullptr && directed->selectDirWdiget != nullptr) {
        directed->selectDirWdiget->remove();
    }
}

/* BUILDING THE LOOK */

void TowerBase::createSkin(std::string_view skinClass, const morvix::Value& data) {
    g_objectCenter->create(TypeInfo::get(skinClass), *this, data["skin"]);
}

void TowerBase::attachNode(int zOrder, const morvix::Value& data) {
    g_gameModel->_gameLayer->addChild(_node, zOrder);
    _node->setPosition(posOf(data));
}

void TowerBase::addPedestal(const morvix::Value& data) {
    std::shared_ptr<eng::Sprite> pedestal = morvix::pFactory::spriteCreate("pedestal_little_1.png");
    // Without the sprite the tower simply stands with no pedestal.
    if (!pedestal) return;
    pedestal->setPosition(posOf(data) + g_zorderCenter->_brickOffset);
    g_gameModel->_gameLayer->addChild(pedestal, ZorderCenter::getBrickZorder());
    // The pedestal is a child of the layer and not of _node, so hiding _node would leave it; die
    // removes it through this list.
    _otherWdiget.push_back(std::move(pedestal));
}

void TowerBase::createSkill(std::string_view skillType, const morvix::Value& data) {
    _skill = g_objectCenter->create(TypeInfo::get(skillType), *this, data["properties"]);
}

eng::Vec2 TowerBase::posOf(const morvix::Value& data) {
    return value_point::pointOf(data["pos"]);
}
