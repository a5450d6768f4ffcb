// Frame-by-frame animations built from a numbered name pattern ("fx_chuansong_%d.png", frames from 1): effects,
// device animations and frame-sequence skins. The action is returned unstarted; the caller runs it on a sprite.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace eng {
class Action;
class SpriteFrame;
}  // namespace eng

namespace morvix {

// The cached sheet frame of that name, else the whole image file of that name as a frame; null when neither exists.
std::shared_ptr<eng::SpriteFrame> loadFrame(const std::string& name);

// Frames 1..num, each a cached sprite-sheet frame of that name or else the image file; with isReverse the frames
// num..1 follow (there and back). Unlooped with atFirst and without isReverse, frame 1 closes the animation. Each
// frame lasts dt seconds (0.1 when dt is not positive); callBack runs after every pass; loop repeats forever; a
// timeScale other than 1 plays it that much faster.
std::shared_ptr<eng::Action> createFramesAni(const std::string& fileName, int num, bool loop = false,
                                             float timeScale = 1.0f, float dt = 0.1f, bool atFirst = false,
                                             std::function<void()> callBack = {}, bool isReverse = false);

// The same with the frames running num..1; unlooped with atFirst, frame num closes the animation.
std::shared_ptr<eng::Action> createReverseFramesAni(const std::string& fileName, int num, bool loop = false,
                                                    float timeScale = 1.0f, float dt = 0.1f, bool atFirst = false,
                                                    std::function<void()> callBack = {});

}  // namespace morvix
