/*
 * Sets up a battle's scene layers, then passes frames and touches on to the battle. The
 * constructor starts the battle model first and builds the layers on what it loaded; entering the
 * stage joins the main update slot and starts the battle director, and leaving gives the slot
 * back. Touch positions are written to the shared battle model before the touch event fires, so
 * receivers can read them there. The globals are checked at each later step because the battle can
 * end while this layer still exists.
 */
#include "app/game/game_layer.h"

#include <cmath>

#include "app/game/bg_layer.h"
#include "app/game/center/zorder_center.h"
#include "app/game/fg_layer.h"
#include "app/game/game_ctrl.h"
#include "app/game/game_model.h"
#include "app/main_ctrl.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/event_listener.h"
#include "engine/core/touch.h"

namespace {

// Calls a handler with the first touch of an event's set.
void firstTouch(const std::vector<eng::Touch*>& touches, GameLayer* layer,
                void (GameLayer::*handler)(const eng::Touch&)) {
    // Further fingers in the same set are dropped here, so receivers deal with one touch at a
    // time.
    if (!touches.empty() && touches.front() != nullptr) {
        (layer->*handler)(*touches.front());
    }
}

}  // namespace

GameLayer::GameLayer() {
    GameModel& model = *g_gameModel;
    // The model must be started before the child layers are made, since it loads the level and its
    // grid. It also gets its link to this layer before their constructors run.
    model.start();
    model._gameLayer = this;
    auto bgUi = eng::Node::create<eng::Layer>();
    // One step above the background, so background interface elements are drawn over the map
    // picture.
    addChild(bgUi, ZorderCenter::getBgzorder() + 1);
    model._bgUILayer = bgUi.get();
    addChild(eng::Node::create<FgLayer>(), ZorderCenter::getFgzorder());
    addChild(eng::Node::create<BgLayer>(), ZorderCenter::getBgzorder());

    auto listener = std::make_shared<eng::EventListenerTouchAllAtOnce>();
    listener->onTouchesBegan = [this](const std::vector<eng::Touch*>& t, eng::Event&) {
        firstTouch(t, this, &GameLayer::onTouchBegan);
    };
    listener->onTouchesMoved = [this](const std::vector<eng::Touch*>& t, eng::Event&) {
        firstTouch(t, this, &GameLayer::onTouchMoved);
    };
    listener->onTouchesEnded = [this](const std::vector<eng::Touch*>& t, eng::Event&) {
        firstTouch(t, this, &GameLayer::onTouchEnded);
    };
    // The listener is tied to this node in the scene graph, and its callbacks hold a plain pointer
    // to the layer.
    eng::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
    setPosition(0.0f, 0.0f);
    setScale(model._layerScale);
}

void GameLayer::onEnter() {
    eng::Layer::onEnter();
    // The slot is registered under this layer, the same key that onExit uses to remove it.
    g_mainCtrl->scheduleUpdate(this, [this](float dt) { update(dt); });
    if (g_gameCtrl != nullptr) {
        g_gameCtrl->start();
    }
}

void GameLayer::onExit() {
    if (g_mainCtrl != nullptr) {
        // The scheduled callback holds a plain pointer to this layer, so it must not outlive the
        // layer's time on the stage.
        g_mainCtrl->unscheduleUpdate(this);
    }
    eng::Layer::onExit();
}

void GameLayer::update(float dt) {
    if (g_gameCtrl != nullptr) {
        g_gameCtrl->update(dt);
    }
}

void GameLayer::onTouchBegan(const eng::Touch& touch) {
    GameModel* model = g_gameModel;
    if (model == nullptr) {
        return;
    }
    // Both points are set before the event fires. The begin point then stays put as the reference
    // for telling a drag from a tap.
    model->_curTouchBeginPoint = touch.getLocation();
    model->_curTouchPoint = touch.getLocation();
    if (model->_touchEvent) {
        model->_touchEvent->fire(const_cast<eng::Touch*>(&touch), "Begin");
    }
}

void GameLayer::onTouchMoved(const eng::Touch& touch) {
    GameModel* model = g_gameModel;
    if (model == nullptr) {
        return;
    }
    model->_curTouchPoint = touch.getLocation();
    // The flag latches: once a touch counts as moved it stays so until its end, even if the finger
    // returns. Each axis is tested alone against the threshold of 16, so a shift of (10, 10) is
    // still a tap and (17, 0) is a drag.
    if (!model->_touchIsMoved) {
        const eng::Vec2 d = touch.getLocation() - model->_curTouchBeginPoint;
        model->_touchIsMoved = std::abs(d.x) > model->_checkMovedTv || std::abs(d.y) > model->_checkMovedTv;
    }
    if (model->_touchEvent) {
        model->_touchEvent->fire(const_cast<eng::Touch*>(&touch), "Move");
    }
}

void GameLayer::onTouchEnded(const eng::Touch& touch) {
    GameModel* model = g_gameModel;
    if (model == nullptr || !model->_touchEvent) {
        return;
    }
    // The last point is the position of the latest begin or move. It is saved before the event
    // fires because the current point is reset below.
    model->_lastTouchPoint = model->_curTouchPoint;
    model->_touchEvent->fire(const_cast<eng::Touch*>(&touch), "End");
    // A receiver of the end may have left the battle.
    if (g_gameModel != nullptr) {
        // Reset after the event and not before, so receivers of "End" can still ask whether the
        // touch had moved.
        g_gameModel->_touchIsMoved = false;
        g_gameModel->_curTouchBeginPoint = GameModel::kNoTouch;
        g_gameModel->_curTouchPoint = GameModel::kNoTouch;
    }
}
