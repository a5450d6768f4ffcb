/*
 * Turns a numbered frame pattern into an animation or a single additive sprite, and passes sounds
 * to the audio centre while there is one.
 */
#include "app/game/ctrl/support/state_show.h"

#include <cstdio>

#include "app/game/center/audio_center.h"
#include "engine/core/sprite_frame_cache.h"
#include "engine/render/renderer.h"

namespace state_show {
namespace {

std::string frameName(const char* pattern, int index) {
    char name[128];
    // The pattern must take exactly one int; a name over 127 characters is cut.
    std::snprintf(name, sizeof name, pattern, index);
    return name;
}

}  // namespace

std::shared_ptr<eng::Animation> animation(const char* pattern, int count, float delay) {
    auto made = std::make_shared<eng::Animation>();
    made->delayPerUnit = delay;
    const eng::SpriteFrameCache& cache = eng::SpriteFrameCache::getInstance();
    for (int i = 1; i <= count; ++i) {
        // With frame 2 of 3 missing, 1 and 3 play back to back, shortening the animation.
        if (auto frame = cache.getSpriteFrameByName(frameName(pattern, i))) made->frames.push_back(std::move(frame));
    }
    return made;
}

std::shared_ptr<eng::Sprite> glow(const char* pattern) {
    auto sprite = eng::Sprite::createWithSpriteFrameName(frameName(pattern, 1));
    sprite->setBlendFunc(eng::BlendMode::ADDITIVE);
    return sprite;
}

void sound(const std::string& name) {
    if (g_audioCenter != nullptr) g_audioCenter->playSound(name);
}

}  // namespace state_show
