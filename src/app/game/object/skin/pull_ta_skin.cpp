#include "app/game/object/skin/pull_ta_skin.h"

#include "app/game/object/object.h"
#include "engine/render/texture.h"
#include "engine/scene/sprite.h"
#include "morvix/package_factory.h"

namespace {

// The rope starts this many pixels long.
constexpr float kRopeStart = 10.0f;

}  // namespace

void PullTaSkin::construct(Object* owner, const morvix::Value& args) {
    TowerSkin::construct(owner, args);
    _body = eng::Node::create();
    _gouzi = morvix::pFactory::spriteCreate("tower_laqu_1.png");
    _dizuo = morvix::pFactory::spriteCreate("tower_laqu_dizuo.png");
    // The hook hangs over its base: at the base's own level, added before it, it would vanish under it at rest.
    _body->addChild(_gouzi, 3);
    _body->addChild(_dizuo, 2);
    _zhengzi = eng::Sprite::create(std::string("laqu_shengzi") + ".png");
    if (const std::shared_ptr<eng::Texture>& texture = _zhengzi->getTexture()) {
        texture->setAntiAliasTexParameters();
        texture->setRepeated(true);
    }
    _zhengziSpSz = _zhengzi->getContentSize();
    _zhengzi->setAnchorPoint({0.5f, 1.0f});
    _zhengzi->setTextureRect({0.0f, 0.0f, _zhengziSpSz.width, kRopeStart});
    _zhengzi->setPosition(0.0f, 0.0f);
    _body->addChild(_zhengzi, 1);
    addProgressor(*_dizuo, 41.0f);
    _object->_node->addChild(_body);
}

void PullTaSkin::destroy() {
    _gouzi.reset();
    _dizuo.reset();
    _zhengzi.reset();
    TowerSkin::destroy();
}
