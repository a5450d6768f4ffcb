/*
 * Ties a map object's record to the cell indexes and the world layer, and gives the derived
 * devices their shared actor tests and record readers. construct reads the record and files the
 * device through fileCell, which also notes the entry in _filed; clear walks that list to undo the
 * filing. The helpers read _pos, _tiledData and _name, so a derived class calls them only after
 * this construct has run.
 */
#include "app/game/object/environment_device/env_device_base.h"

#include "app/game/center/zorder_center.h"
#include "app/game/config/level_value_ranges.h"
#include "app/game/game_ctrl.h"
#include "app/game/game_layer.h"
#include "app/game/game_model.h"
#include "app/game/object/enemy/enemy_base.h"
#include "app/game/object/roles/test_player.h"
#include "app/game/other/support_function.h"
#include "engine/scene/progress_timer.h"
#include "engine/scene/sprite.h"
#include "morvix/log.h"
#include "morvix/package_factory.h"

// The build fails if GameCtrl's threshold is ever raised above this tag, which would break the
// promise the constant makes.
static_assert(EnvDeviceBase::kPlaysWhilePaused >= GameCtrl::ThresholdTag);

namespace {

// Without a height term of its own a device draws behind the actors standing on its row.
constexpr double kBaseHeight = -1.2;

}  // namespace

void EnvDeviceBase::construct(Object* owner, const morvix::Value& args) {
    Object::construct(owner, args);
    _pos = pointOf(args["pos"]);
    _tiledData = args["tiledData"];
    _posNo = g_supFunction->getNoByPoint(_pos);
    _name = std::string(getPropValue("name").asString());
    // _name is a key of the filing, so it has to be read before this call.
    fileCell(_posNo, static_cast<int>(getPropValue("type").asNumber()));
    _h = kBaseHeight * g_gameModel->_gridSize.height;
}

void EnvDeviceBase::clear() {
    GameModel& model = *g_gameModel;
    for (const auto& [no, type] : _filed) {
        // Another object may have been filed in the same cell since, so an entry is emptied only
        // while it still points at this device.
        if (model.getNoData(no, _name) == this) model.insertNoData(no, _name, nullptr);
        if (model.getNoSpaceData(no, type) == this) model.insertNoSpaceData(no, type, nullptr);
    }
    _filed.clear();
    Object::clear();
}

void EnvDeviceBase::fileCell(int no, int spaceType) {
    g_gameModel->insertNoData(no, _name, this);
    g_gameModel->insertNoSpaceData(no, spaceType, this);
    _filed.emplace_back(no, spaceType);
}

/* ACTORS */

TestPlayer* EnvDeviceBase::groundHero() {
    TestPlayer* hero = g_gameModel->_player;
    return hero != nullptr && hero->_hasLive && hero->_spaceZ.ground ? hero : nullptr;
}

bool EnvDeviceBase::onGround(const EnemyBase& enemy) {
    return enemy._isLive && enemy._spaceZ.ground;
}

bool EnvDeviceBase::heroStandsHere() const {
    const TestPlayer* hero = groundHero();
    return hero != nullptr && hero->_posNo == _posNo;
}

/* HELPERS */

double EnvDeviceBase::dataNumber(std::string_view field) const {
    // A field that is there but holds no number also gives 0.
    return getPropValue("data", field).asNumber(0.0);
}

// The argument ends the logged sentence, so callers pass a verb phrase saying what the device does
// without a target.
std::optional<int> EnvDeviceBase::targetCell(const char* withoutOne) const {
    const morvix::Value& posNo = _tiledData["posNo"];
    const std::optional<int> cell = level_values::cellOf(posNo, g_gameModel->cellCount());
    if (!cell) {
        morvix::logf("level %d: %s tile %lld names cell %s, which is not on the map; it %s", g_gameModel->_tollgateId,
                     _name.c_str(), static_cast<long long>(_tiledData["tiledID"].asInt()), posNo.toString().c_str(),
                     withoutOne);
    }
    return cell;
}

void EnvDeviceBase::addToWorld(int zOrder, const eng::Vec2& offset) {
    // _pos keeps the record's place, so the offset moves the picture and not the cell tests.
    // Without a game layer the node is placed but gets no parent.
    _node->setPosition(_pos + offset);
    if (GameLayer* world = g_gameModel->_gameLayer) world->addChild(_node, zOrder);
}

eng::Vec2 EnvDeviceBase::brickOffset() {
    return g_zorderCenter != nullptr ? g_zorderCenter->_brickOffset : eng::Vec2{};
}

eng::Vec2 EnvDeviceBase::pointOf(const morvix::Value& point) {
    return {static_cast<float>(point["x"].asNumber()), static_cast<float>(point["y"].asNumber())};
}

morvix::Value EnvDeviceBase::pointValue(const eng::Vec2& point) {
    morvix::Value value = morvix::Value::newTable();
    value.set("x", point.x);
    value.set("y", point.y);
    return value;
}

std::shared_ptr<eng::ProgressTimer> EnvDeviceBase::bottomUpBar(const std::string& image) {
    auto bar = eng::ProgressTimer::create(morvix::pFactory::spriteCreate(image));
    bar->setType(eng::ProgressTimer::Type::BAR);
    // The midpoint pins the bottom edge and the change rate lets only the height vary: at 25 per
    // cent the lowest quarter shows, at full width.
    bar->setMidpoint({0.5f, 0.0f});
    bar->setBarChangeRate({0.0f, 1.0f});
    return bar;
}
