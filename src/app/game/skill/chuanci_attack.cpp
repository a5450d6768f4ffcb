/*
 * Runs a load, wait and fire cycle for a tower that shoots along its facing. Each update first
 * advances the cooldown, then, on decision frames, scans the enemy pool for a target inside both
 * the radius and the strip. A shot creates a "cctBullet" object from a table of launch values and
 * puts the skill back on cooldown. Turning the tower rebuilds the strip, so aim and picture change
 * together.
 */
#include "app/game/skill/chuanci_attack.h"

#include "app/game/center/audio_center.h"
#include "app/game/center/object_center.h"
#include "app/game/game_model.h"
#include "app/game/object/directed.h"
#include "app/game/object/object.h"
#include "app/game/object/skin/tower_skin.h"
#include "app/game/other/value_point.h"
#include "engine/action/actions.h"
#include "engine/scene/progress_timer.h"
#include "engine/scene/sprite.h"
#include "morvix/package_factory.h"

namespace {

constexpr float kPulseTime = 0.5f;
constexpr float kPulseScale = 1.1f;

}  // namespace

void ChuanCiAttack::init(const morvix::Value& data) {
    SkillBase::init(data);
    // The skill starts unloaded, so a full cooldown passes before the first shot.
    _skillState = SkillState::onCD;
    _cdTimeCount = 0.0;
    initP12();
    _bulletSp = morvix::pFactory::spriteCreate("bullet_chuancita_1.png");
    _bulletSp->setRotation(facingRotation(_dir));
    _object->_node->addChild(_bulletSp);
    _bulletSp->runAction(eng::RepeatForever::create(eng::Sequence::create(
        {eng::ScaleTo::create(kPulseTime, kPulseScale), eng::ScaleTo::create(kPulseTime, 1.0f)})));
    // Only a TowerSkin has a progress bar; with any other skin _jdt stays null and CD skips the
    // bar.
    if (auto* skin = dynamic_cast<TowerSkin*>(_object->_skin)) _jdt = skin->_progressor;
    _shootRange = data["attackRange"]["shootRange"].asNumber();
    joinDecFrame();
}

void ChuanCiAttack::setDir(Direction dir) {
    _dir = dir;
    // The sprite exists only between init and clear, while the facing may be set outside that
    // span; init applies the stored _dir.
    if (_bulletSp) _bulletSp->setRotation(facingRotation(dir));
    initP12();
}

// The strip runs to the map's edge; the radius alone limits how far the tower looks.
void ChuanCiAttack::initP12() {
    const eng::Size& map = g_gameModel->_mapSize;
    const bool across = _dir == Direction::Right || _dir == Direction::Left;
    _strip = AttackStrip(_object->getPosition(), _dir, across ? map.width : map.height, g_gameModel->_gridSize.width);
}

void ChuanCiAttack::update(float dt) {
    if (!_isWork) return;
    CD(dt);
    if (isDecFrame()) chooseTarget(dt);
}

void ChuanCiAttack::CD(float dt) {
    if (_skillState != SkillState::onCD) return;
    cooledDown(dt);
    // With a cooldown of 2 seconds the bar fills over 1.75, so a count of 0.875 shows 50 percent.
    // A cooldown of 0.25 or less leaves nothing to fill: the bar reads 100, which avoids dividing
    // by zero, and the sprite shows at once.
    const double filling = _attackCd - kLoadedShow;
    if (_jdt) _jdt->setPercentage(static_cast<float>(filling > 0.0 ? 100.0 * _cdTimeCount / filling : 100.0));
    if (_cdTimeCount >= filling) _bulletSp->setVisible(true);
}

void ChuanCiAttack::chooseTarget(float) {
    if (_skillState != SkillState::active) return;
    for (auto [item, object] : g_objectCenter->pool(PoolId::enemy).pair_iter()) {
        const auto& enemy = static_cast<const Object&>(*object);
        if (isFreeOnGround(enemy) && inRange(enemy) && chkAttRange(enemy.getPosition())) {
            _skillState = SkillState::onAttack;
            fireSpike();
            // One shot per cooldown: the first enemy that passes ends the scan, and fireSpike has
            // already moved the state on to onCD.
            return;
        }
    }
}

void ChuanCiAttack::fireSpike() {
    if (g_audioCenter != nullptr) g_audioCenter->playSound("sound_chauncita");
    const morvix::Value spike = morvix::Value::newTable();
    spike.set("pos", value_point::pointValue(_object->getPosition()));
    spike.set("attack", _attack);
    spike.set("shootRange", _shootRange);
    spike.set("attackDir", enumValue(_dir));
    g_objectCenter->create(TypeInfo::get("cctBullet"), spike);
    _cdTimeCount = 0.0;
    _skillState = SkillState::onCD;
    _bulletSp->setVisible(false);
}

void ChuanCiAttack::clear() {
    _bulletSp.reset();
    _jdt.reset();
    SkillBase::clear();
}
