// What the actors' states show and play: sprite-frame effects (frames numbered from 1 after a printf pattern, on
// an additive sprite) and their sounds.
#pragma once

#include <memory>
#include <string>

#include "engine/action/animate.h"
#include "engine/scene/sprite.h"

namespace state_show {

// Frames "<pattern % 1>" .. "<pattern % count>", each shown for delay seconds; frames the cache lacks are skipped.
std::shared_ptr<eng::Animation> animation(const char* pattern, int count, float delay);
// A sprite on the first frame of the pattern, drawn with source alpha and one.
std::shared_ptr<eng::Sprite> glow(const char* pattern);

// The battle's sound, when the battle has its audio.
void sound(const std::string& name);

}  // namespace state_show
