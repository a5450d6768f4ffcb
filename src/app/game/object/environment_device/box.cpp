/*
 * Runs a chest that opens after the hero has stood on it long enough. An update either hides the
 * bar and waits, or hands the frame's time to countOpening; when that returns true the chest
 * lifts, plays its opening and sets _isFinish, which stops this from happening again.
 */
#include "app/game/object/environment_device/box.h"

#include "app/game/game_model.h"
#include "app/game/object/roles/test_player.h"
#include "engine/skeleton/skeleton_animation.h"

namespace {

constexpr float kSkeletonScale = 0.4f;
constexpr float kAwardRise = 180.0f;
constexpr float kOpenLift = 100.0f;
constexpr double kHeight = 0.4;  // grid heights: drawn over the actors on its row
constexpr int kBarOrder = 999;

}  // namespace

void Box::construct(Object* owner, const morvix::Value& args) {
    OpeningBox::construct(owner, args);
    _cd = dataNumber("cd");
    _h = kHeight * g_gameModel->_gridSize.height;
    _locPos = _pos;
    _awardRise = kAwardRise;
    addToWorld(0);
    buildSkeleton(kSkeletonScale, {}, "xiaobaoxiang");
}

void Box::runFlyAction() {
    flyInto(*this, _locPos);
}

void Box::createProgressBar(Object& actor) {
    std::shared_ptr<eng::Node> bar = makeProgressBar();
    bar->setPosition(0.0f, actor._themeSize.height / 2.0f);
    bar->setVisible(false);
    actor._node->addChild(bar, kBarOrder);
}

void Box::update(float dt) {
    OpeningBox::update(dt);
    if (_isFinish) return;
    // Made on the first update that finds a hero, since the bar hangs on the hero's node; _hasBar
    // keeps it to one.
    if (!_hasBar && g_gameModel->_player != nullptr) {
        _hasBar = true;
        createProgressBar(*g_gameModel->_player);
    }
    if (!heroStandsHere() || _inFlyAct) {
        showProgressBar(false);
        return;
    }
    if (!countOpening(dt)) return;
    if (_skeleton) _skeleton->setPositionY(_skeleton->getPositionY() + kOpenLift);
    playOpening();
    _isFinish = true;
}
