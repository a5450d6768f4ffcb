#include "app/game/ctrl/state/go_to_pos_ctrl.h"

#include <cmath>

#include "app/game/center/audio_center.h"
#include "app/game/fg_layer.h"
#include "app/game/game_ctrl.h"
#include "app/game/game_layer.h"
#include "app/game/game_model.h"
#include "app/game/object/object.h"
#include "engine/action/actions.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "morvix/assert.h"
#include "morvix/package_factory.h"

namespace {

constexpr int kWarnFootprintOrder = 99999;
constexpr float kWarnTextRise = 200.0f;
constexpr float kWarnFontSize = 60.0f;

void playSound(const char* name) {
    if (g_audioCenter != nullptr) g_audioCenter->playSound(name);
}

void hideMarker() {
    if (g_gameModel->_FgLayer != nullptr) g_gameModel->_FgLayer->setPlayerDestShow(false);
}

std::optional<eng::Vec2> pointOf(const morvix::Value& point) {
    if (!point.isTable()) return std::nullopt;
    return eng::Vec2{static_cast<float>(point["x"].asNumber(0.0)), static_cast<float>(point["y"].asNumber(0.0))};
}

// Footprints between two points: one every half cell, by the x distance unless that gives fewer than two.
int stepsBetween(const eng::Vec2& from, const eng::Vec2& to, float dw) {
    const int n = static_cast<int>(std::ceil(std::fabs(to.x - from.x) / dw));
    return n < 2 ? static_cast<int>(std::ceil(std::fabs(to.y - from.y) / dw)) : n;
}

}  // namespace

void GoToPosCtrl::construct(Object* owner, const morvix::Value& args) {
    Control::construct(owner, args);
    _destination = pointOf(args["destination"]);
    if (args["moveType"].isString()) _moveType = std::string(args["moveType"].asString());
    _footprintNode = eng::Node::create<eng::Node>();
    if (GameLayer* world = g_gameModel->_gameLayer) world->addChild(_footprintNode, 0);
}

void GoToPosCtrl::init(const morvix::Value&) {
    FZ_ASSERT(_object != nullptr && _destination.has_value(), "GoToPosCtrl:init: data is error!");
    setState(StateType::ready);
}

bool GoToPosCtrl::plan() {
    return g_pathFinding->getPathByPos(_object->getPosition(), *_destination, _path, &_oriPathVec);
}

void GoToPosCtrl::endWalk() {
    setState(StateType::finish);
    hideMarker();
}

void GoToPosCtrl::announce() {
    drawPathFootprint(false);
    if (!checkWarn()) playSound("sound_clickroad");
}

void GoToPosCtrl::begin() {
    if (!plan()) {
        endWalk();
        return;
    }
    _moveByPath.emplace(_object, &_path, MoveByPathType::once);
    announce();
    if (!_moveByPath->setPosInfByCurPos()) {
        endWalk();
        return;
    }
    setState(StateType::running);
    _behaviour.walk(*_object, _moveType);
    if (!_job.held()) _job.set(*_object, "goToPos");
}

void GoToPosCtrl::update(float dt) {
    if (!_moveByPath) {
        setState(StateType::finish);
        return;
    }
    Object& hero = *_object;
    drawPathFootprint(true);
    if (!road_walk::isRoad(hero.getPosition())) {
        _behaviour.wait(hero);
        return;
    }
    _behaviour.walkOn(hero, _moveType);
    const MoveByPath::Result result = _moveByPath->run(dt);
    if (result == MoveByPath::Result::none) {
        setState(StateType::finish);
        return;
    }
    road_walk::setHeading(hero, *_moveByPath);
    if (road_walk::isRoad(_moveByPath->_curPos)) hero._node->setPosition(_moveByPath->_curPos);
    if (result == MoveByPath::Result::finish) setState(StateType::finish);
}

bool GoToPosCtrl::pause() {
    _behaviour.release(*_object);
    _job.release(*_object);
    setState(StateType::pause);
    return true;
}

void GoToPosCtrl::resume() {
    setState(StateType::running);
    _behaviour.walk(*_object, _moveType);
    if (!_job.held()) _job.set(*_object, "goToPos");
}

void GoToPosCtrl::refresh(const morvix::Value& data) {
    const std::optional<eng::Vec2> destination = pointOf(data["destination"]);
    if (!destination || (_destination && SupportFunction::pointIsEqual(*destination, *_destination))) return;
    _destination = destination;
    if (!plan()) {
        setState(StateType::finish);
        return;
    }
    if (!_moveByPath) return;
    _moveByPath->setPath(&_path);
    _moveByPath->setPosInfByCurPos();
    announce();
}

void GoToPosCtrl::finish() {
    Object& hero = *_object;
    if (hero._isLive) {
        if (_behaviour.held()) {
            _behaviour.release(hero);
            // A walk always ends standing, whatever a hurt animation set meanwhile.
            hero.setStatus(StatusSlot::curBehaviourState, "breath");
        }
        _job.release(hero);
    }
    _path.clear();
    _moveByPath.reset();
    Control::finish();
    _footprintSps.clear();
    _footprintNode->removeFromParent();
    hideMarker();
}

void GoToPosCtrl::drawPathFootprint(bool autoRefresh) {
    if (_object->_group != Group::Player || !_moveByPath || _path.empty()) return;
    const eng::Vec2 hero = _object->getPosition();
    const float dw = g_gameModel->_gridSize.width / 2.0f;
    if (autoRefresh && std::fabs(hero.x - _playerLastPos.x) < dw && std::fabs(hero.y - _playerLastPos.y) < dw) return;
    _playerLastPos = hero;
    _footprintNode->removeAllChildren();
    _footprintSps.clear();
    const int next = _moveByPath->_nextIndex;
    if (next < 1 || next > static_cast<int>(_path.size())) return;
    addFootprints(hero, _path[static_cast<std::size_t>(next - 1)], 1);
    for (std::size_t i = static_cast<std::size_t>(next); i < _path.size(); ++i) {
        addFootprints(_path[i - 1], _path[i], 0);
    }
}

void GoToPosCtrl::addFootprints(const eng::Vec2& from, const eng::Vec2& to, int first) {
    const int n = stepsBetween(from, to, g_gameModel->_gridSize.width / 2.0f);
    for (int m = first; m < n; ++m) {
        std::shared_ptr<eng::Sprite> print = morvix::pFactory::spriteCreate("footprint.png");
        if (!print) return;
        print->setPosition(from + (to - from) * (static_cast<float>(m) / static_cast<float>(n)));
        _footprintNode->addChild(print);
        _footprintSps.push_back(print.get());
    }
}

std::shared_ptr<eng::Label> GoToPosCtrl::createWarningText() {
    return eng::Label::createWithSystemFont("危险路径", "", kWarnFontSize);
}

bool GoToPosCtrl::checkWarn() {
    GameModel& model = *g_gameModel;
    if (_oriPathVec.size() < MinLen || !model._fdWarn) return false;
    const int own = g_supFunction->getNoByPoint(_object->getPosition());
    bool dangerous = false;
    for (std::size_t i = 0; i < FdRange && !dangerous; ++i) {
        const int no = g_supFunction->getNoByPoint(_oriPathVec[i]);
        if (no == own) continue;
        for (const auto& [id, enemy] : model.queryEnemyByNo(no)) {
            if (enemy->_isLive && enemy->_spaceZ.ground && !enemy->getStatus(StatusSlot::inStruggle).truthy()) {
                dangerous = true;
                break;
            }
        }
    }
    if (!dangerous) return false;
    model._fdWarn = false;
    model._fdWarnDt = 0.0;
    model._fdWarnState = 1;
    // The freeze comes first, so the warning's own flashes are made after it and keep running through it.
    g_gameCtrl->pause();
    playSound("sound_ warning");
    if (FgLayer* fg = model._FgLayer) {
        std::shared_ptr<eng::Label> text = createWarningText();
        text->setAnchorPoint({0.5f, 1.0f});
        text->setPosition(_object->getPosition() + eng::Vec2{0.0f, kWarnTextRise});
        fg->addChild(text, 1);
        flash(*text);
        text->runAction(eng::Sequence::create({eng::DelayTime::create(ttdt * 2.0f * ttTm), eng::RemoveSelf::create()}));
    }
    if (!_footprintSps.empty()) {
        _footprintNode->setLocalZOrder(kWarnFootprintOrder);
        for (eng::Node* print : _footprintSps) flash(*print);
        std::weak_ptr<eng::Node> trail = _footprintNode;
        _footprintNode->runAction(
            eng::Sequence::create({eng::DelayTime::create(ttdt * 2.0f * ttTm), eng::CallFunc::create([trail] {
                                       if (auto node = trail.lock()) node->setLocalZOrder(0);
                                   })}));
    }
    return true;
}

void GoToPosCtrl::flash(eng::Node& node) {
    node.runAction(eng::Repeat::create(
        eng::Sequence::create({eng::TintTo::create(ttdt, 255, 0, 0), eng::TintTo::create(ttdt, 255, 255, 255)}), ttTm));
}
