/*
 * Chooses a sprite's picture, attaches an effect built from two shader files and forwards uniforms
 * to that effect. Nothing is stored here on the way, so values given before a successful setShader
 * are dropped and must be given again afterwards.
 */
#include "native/shader_sprite.h"

#include <algorithm>

#include "engine/core/sprite_frame_cache.h"
#include "engine/render/shader_effect.h"

namespace qn {

std::shared_ptr<ShaderSprite> ShaderSprite::create(const std::string& image) {
    auto sprite = eng::Node::create<ShaderSprite>();
    if (auto frame = eng::SpriteFrameCache::getInstance().getSpriteFrameByName(image)) {
        sprite->setSpriteFrame(frame);
    } else {
        sprite->setTexture(image);
    }
    return sprite;
}

bool ShaderSprite::setShader(const std::string& vertexFile, const std::string& fragmentFile) {
    auto effect = eng::ShaderEffect::create(vertexFile, fragmentFile);
    // Set even when null, so a failed creation also takes away the effect of an earlier call.
    setEffect(effect);
    return effect != nullptr;
}

void ShaderSprite::setUniformVec2(const std::string& name, const eng::Vec2& value) {
    if (getEffect()) getEffect()->setUniformVec2(name, value);
}

void ShaderSprite::setUniformVec4(const std::string& name, const std::array<float, 4>& value) {
    if (getEffect()) getEffect()->setUniformVec4(name, value);
}

void ShaderSprite::setUniformFloat(const std::string& name, float value) {
    if (getEffect()) getEffect()->setUniformFloat(name, value);
}

void ShaderSprite::setUniformInt(const std::string& name, int value) {
    if (getEffect()) getEffect()->setUniformInt(name, value);
}

void ShaderSprite::setUniformFloatArray(const std::string& name, const std::vector<float>& values, std::size_t count) {
    if (getEffect()) {
        // Bounded by both lengths, so the copy stays inside the vector: a count of 8 with 5 values
        // passes on 5, a count of 3 passes on 3.
        const auto n = static_cast<std::ptrdiff_t>(std::min(count, values.size()));
        getEffect()->setUniformFloatArray(name, std::vector<float>(values.begin(), values.begin() + n));
    }
}

}  // namespace qn
