/*
 * Runs a box from the counting of its opening time to the release of what is bound to it.
 * countOpening reports when the time is up, playOpening plays the animation and schedules openBox,
 * and openBox shows the awards, makes the bound objects and schedules the box's death. The release
 * steps share _buildTime, which runBuildAction moves on, so the order of the calls in openBox is
 * the order in which things grow in.
 */
#include "app/game/object/environment_device/opening_box.h"

#include <algorithm>
#include <string>

#include "app/game/center/object_center.h"
#include "app/game/ctrl/support/state_show.h"
#include "app/game/game_layer.h"
#include "app/game/game_model.h"
#include "app/game/map/map_constructor.h"
#include "app/game/object/skin/skin_base.h"
#include "app/ui/game_ui/game_hud.h"
#include "engine/action/actions.h"
#include "engine/scene/progress_timer.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_animation.h"
#include "morvix/frame_animation.h"
#include "morvix/package_factory.h"

namespace {

constexpr float kGrowTime = 0.6f;
constexpr int kEffectOrder = 1000;
// Configured ids from this one up are special towers, which stand on a pedestal of their own.
constexpr std::int64_t kSpecialTowerId = 100;
// The marks setPlace writes into a cell: this one for an ordinary tower or place, the next for a
// special one.
constexpr int kTowerPlace = 2;
constexpr int kSpecialTowerPlace = 4;

int firstCell(const morvix::Value& record) {
    // Lists in a record are counted from 1, so this is the first cell.
    return static_cast<int>(record["tiledData"]["Nos"][1].asInt());
}

void setPlace(int no, int kind) {
    g_gameModel->setMarkAt(no, kind);
}

}  // namespace

void OpeningBox::construct(Object* owner, const morvix::Value& args) {
    EnvDeviceBase::construct(owner, args);
    _award = args["award"];
}

void OpeningBox::init(const morvix::Value& args) {
    EnvDeviceBase::init(args);
    ++g_gameModel->_boxConutNum;
}

void OpeningBox::clear() {
    // The derived class decides which node carries the bar, so it is removed by itself and not
    // left to go with the box's node.
    removeProgressBar();
    EnvDeviceBase::clear();
}

eng::Node* OpeningBox::skeletonBody() const {
    return _skeleton.get();
}

void OpeningBox::buildSkeleton(float scale, const eng::Vec2& at, const std::string& rest) {
    _skeleton = eng::SkeletonAnimation::createWithFile("skel_box.json", "skel_box.atlas");
    // Without its skeleton the box still works: skeletonBody gives null and playOpening skips the
    // animation.
    if (!_skeleton) return;
    _skeleton->setScale(scale);
    _skeleton->setPosition(at);
    _skeleton->setAnimation(0, rest, true);
    _node->addChild(_skeleton);
}

/* PROGRESS BAR */

std::shared_ptr<eng::Node> OpeningBox::makeProgressBar() {
    // A bar left from an earlier attempt would otherwise stay on its node with no pointer here to
    // remove it.
    removeProgressBar();
    _progressBarBack = morvix::pFactory::spriteCreate(SupportFunction::getPng("frame_number"));
    _progressBar = eng::ProgressTimer::create(morvix::pFactory::spriteCreate(SupportFunction::getPng("guai_hp")));
    _progressBar->setType(eng::ProgressTimer::Type::BAR);
    // The left edge is pinned and only the width varies, so the bar shrinks towards the left.
    _progressBar->setMidpoint({0.0f, 0.5f});
    _progressBar->setBarChangeRate({1.0f, 0.0f});
    const eng::Size size = _progressBarBack->getContentSize();
    _progressBar->setPosition(size.width / 2.0f, size.height / 2.0f);
    _progressBarBack->addChild(_progressBar);
    return _progressBarBack;
}

void OpeningBox::removeProgressBar() {
    // Both playOpening and clear come here, so a call without a bar has to do nothing.
    if (!_progressBarBack) return;
    _progressBarBack->removeFromParent();
    _progressBarBack.reset();
    _progressBar.reset();
}

void OpeningBox::showProgressBar(bool shown) {
    if (_progressBarBack) _progressBarBack->setVisible(shown);
}

bool OpeningBox::countOpening(float dt) {
    _elapse += dt;
    if (_progressBar) {
        // With _cd at 2 and 0.5 s counted the bar stands at 75 per cent. The clamp holds it at 0
        // on the frame that overshoots.
        _progressBar->setPercentage(static_cast<float>(100.0 - std::clamp(_elapse * 100.0 / _cd, 0.0, 100.0)));
    }
    showProgressBar(true);
    return _elapse > _cd;
}

void OpeningBox::playOpening() {
    state_show::sound("sound_openbox");
    if (_skeleton) {
        _skeleton->setToSetupPose();
        // Undoes any other speed the rest animation was left running at.
        _skeleton->setTimeScale(1.0f);
        _skeleton->setAnimation(0, "dakai", false);
    }
    // The opening waits on a timed action and not on the end of the animation, so a box without a
    // skeleton opens just the same.
    _node->runAction(
        eng::Sequence::create({eng::DelayTime::create(kOpenTime), eng::CallFunc::create([this] { openBox(); })}));
    removeProgressBar();
}

/* OPENING */

void OpeningBox::openBox() {
    g_gameModel->incOpenBox(1);
    showAwards();
    releaseTowers();
    releasePlaces();
    releaseDevices();
    releaseTraps();
    // This delay is fixed, however many objects were released. Their growth runs on their own
    // nodes and not on the box's.
    _node->runAction(
        eng::Sequence::create({eng::DelayTime::create(kDelayFinishTime), eng::CallFunc::create([this] { die(); })}));
}

void OpeningBox::showAwards() const {
    GameModel& model = *g_gameModel;
    eng::Vec2 start = getPosition() + eng::Vec2{0.0f, _awardRise};
    // The start point goes from the frame of the box's parent to world space and from there into
    // the HUD's frame, where the awards are shown.
    if (const eng::Node* world = _node->getParent()) start = world->convertToWorldSpace(start);
    if (GameHud* hud = model._gameUILayer) start = hud->convertToNodeSpace(start);
    std::optional<double> coins;
    for (std::size_t i = 1; i <= _award.length(); ++i) {
        const morvix::Value& entry = _award[i];
        if (entry["name"].asString() == "coin") {
            // Coins are held back so that they are shown after the other awards wherever they
            // stand in the list. An amount of zero or less shows nothing.
            if (entry["num"].asNumber() > 0) coins = entry["num"].asNumber();
            continue;
        }
        model.addShowAward(entry, start);
    }
    if (coins) {
        morvix::Value gold = morvix::Value::newTable();
        gold.set("id", 0);
        gold.set("num", *coins);
        model.addShowAward(gold, start);
    }
}

Object* OpeningBox::make(const morvix::Value& record) const {
    // A name without a type, or a failed creation, gives null, and the release steps then skip the
    // record.
    const TypeItem* item = TypeInfo::lookup(record["properties"]["name"].asString(),
                                            "level " + std::to_string(g_gameModel->_tollgateId) + " box");
    return item != nullptr ? dynamic_cast<Object*>(g_objectCenter->create(*item, record)) : nullptr;
}

void OpeningBox::releaseTowers() {
    for (const morvix::Value& record : _toTowerData) {
        Object* tower = make(record);
        if (tower == nullptr) continue;
        // The place is read before the build action, which needs it for the effect on the world
        // layer.
        const eng::Vec2 at = tower->getPosition();
        eng::Node* body =
            tower->_skin != nullptr && tower->_skin->_body ? tower->_skin->_body.get() : tower->_node.get();
        runBuildAction(*body, at, false);
        const int no = firstCell(record);
        // Id 99 marks an ordinary place and is done; id 100 marks a special one and goes on to its
        // pedestal.
        if (record["properties"]["id"].asInt() < kSpecialTowerId) {
            setPlace(no, kTowerPlace);
            continue;
        }
        setPlace(no, kSpecialTowerPlace);
        if (eng::Sprite* pedestal = g_mapConstructor != nullptr ? g_mapConstructor->addTowerXPlaceData(no) : nullptr) {
            // Attached, so it takes no delay of its own. The tower's call has already moved the
            // delay on: a tower growing at 0 s has its pedestal start at 0.04 s, together with the
            // next object.
            runBuildAction(*pedestal, at, true);
        }
    }
}

void OpeningBox::releasePlaces() {
    for (const morvix::Value& record : _toTowerPlaceData) {
        const morvix::Value& cells = record["tiledData"]["Nos"];
        // An ordinary place is only a mark on each of its cells; nothing is grown in and no delay
        // is used.
        for (std::size_t i = 1; i <= cells.length(); ++i) setPlace(static_cast<int>(cells[i].asInt()), kTowerPlace);
    }
    for (const morvix::Value& record : _toTowerXPlaceData) {
        const morvix::Value& cells = record["tiledData"]["Nos"];
        for (std::size_t i = 1; i <= cells.length(); ++i) {
            const int no = static_cast<int>(cells[i].asInt());
            setPlace(no, kSpecialTowerPlace);
            if (eng::Sprite* pedestal =
                    g_mapConstructor != nullptr ? g_mapConstructor->addTowerXPlaceData(no) : nullptr) {
                // No tower was grown for this pedestal, so it takes its own delay and effect, at
                // the centre of its cell.
                runBuildAction(*pedestal, g_supFunction->getCenterPointByNo(no), false);
            }
        }
    }
}

void OpeningBox::releaseDevices() {
    for (const morvix::Value& record : _toEnvData) {
        if (Object* device = make(record)) runBuildAction(*device->_node, device->getPosition(), false);
    }
}

void OpeningBox::releaseTraps() {
    for (const morvix::Value& record : _toTrapData) {
        // The player may have built a trap of that layer there meanwhile.
        const int layer = static_cast<int>(record["properties"]["type"].asInt());
        // The test is for one layer, so an object on another layer of the cell does not keep the
        // trap from being made.
        if (g_gameModel->getNoSpaceData(firstCell(record), layer) != nullptr) continue;
        if (Object* trap = make(record)) runBuildAction(*trap->_node, trap->getPosition(), false);
    }
}

void OpeningBox::runBuildAction(eng::Node& node, const eng::Vec2& pos, bool isAttach) {
    // Zero size hides the object until its delay is over. With a delay of 0.08 s, the third in
    // line, it is full size at 0.68 s.
    node.setScale(0.0f);
    node.runAction(eng::Sequence::create({eng::DelayTime::create(_buildTime), eng::ScaleTo::create(kGrowTime, 1.0f)}));
    if (isAttach) return;
    _buildTime += kBuildDt;
    GameLayer* world = g_gameModel->_gameLayer;
    auto effect = morvix::pFactory::spriteCreate("tower_chuxian_1.png");
    // The delay has already moved on, so a missing layer or picture costs the effect but not the
    // spacing of the objects after it.
    if (world == nullptr || !effect) return;
    effect->setPosition(pos);
    world->addChild(effect, kEffectOrder);
    effect->runAction(eng::Sequence::create(
        {std::static_pointer_cast<eng::FiniteTimeAction>(morvix::createFramesAni("tower_chuxian_%d.png", 9)),
         eng::RemoveSelf::create()}));
}
