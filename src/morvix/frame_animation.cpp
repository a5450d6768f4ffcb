#include "morvix/frame_animation.h"

#include <vector>

#include "engine/action/actions.h"
#include "engine/core/sprite_frame_cache.h"
#include "engine/core/texture_cache.h"
#include "engine/render/sprite_frame.h"

namespace morvix {

namespace {

// The pattern with its first "%d" replaced by n; the pattern is never used as a printf format, so a stray
// conversion in it cannot read past the arguments.
std::string frameName(const std::string& pattern, int n) {
    const std::size_t at = pattern.find("%d");
    if (at == std::string::npos) {
        return pattern;
    }
    std::string name = pattern.substr(0, at);
    name += std::to_string(n);
    name += pattern.substr(at + 2);
    return name;
}

std::shared_ptr<eng::Action> build(const std::string& fileName, const std::vector<int>& order, bool loop,
                                   float timeScale, float dt, std::function<void()> callBack) {
    auto animation = std::make_shared<eng::Animation>();
    animation->delayPerUnit = dt > 0.0f ? dt : 0.1f;
    for (const int n : order) {
        animation->frames.push_back(loadFrame(frameName(fileName, n)));
    }
    std::shared_ptr<eng::FiniteTimeAction> pass = eng::Animate::create(std::move(animation));
    if (callBack) {
        pass = eng::Sequence::create({pass, eng::CallFunc::create(std::move(callBack))});
    }
    std::shared_ptr<eng::Action> result = pass;
    if (loop) {
        result = eng::RepeatForever::create(pass);
    }
    if (timeScale != 1.0f) {
        result = eng::Speed::create(result, timeScale);
    }
    return result;
}

// The frame numbers from first to last inclusive, counting up or down.
std::vector<int> frameRun(int first, int last) {
    std::vector<int> order;
    const int step = first <= last ? 1 : -1;
    for (int n = first; n != last + step; n += step) {
        order.push_back(n);
    }
    return order;
}

}  // namespace

// A frame that cannot be found stays empty, so the animation keeps its timing and the sprite its last picture.
std::shared_ptr<eng::SpriteFrame> loadFrame(const std::string& name) {
    if (auto frame = eng::SpriteFrameCache::getInstance().getSpriteFrameByName(name)) {
        return frame;
    }
    if (auto texture = eng::TextureCache::getInstance().addImage(name)) {
        return eng::SpriteFrame::create(texture);
    }
    return nullptr;
}

std::shared_ptr<eng::Action> createFramesAni(const std::string& fileName, int num, bool loop, float timeScale, float dt,
                                             bool atFirst, std::function<void()> callBack, bool isReverse) {
    if (num < 1) {
        return build(fileName, {}, loop, timeScale, dt, std::move(callBack));
    }
    std::vector<int> order = frameRun(1, num);
    if (isReverse) {
        const std::vector<int> back = frameRun(num, 1);
        order.insert(order.end(), back.begin(), back.end());
    } else if (!loop && atFirst) {
        order.push_back(1);
    }
    return build(fileName, order, loop, timeScale, dt, std::move(callBack));
}

std::shared_ptr<eng::Action> createReverseFramesAni(const std::string& fileName, int num, bool loop, float timeScale,
                                                    float dt, bool atFirst, std::function<void()> callBack) {
    if (num < 1) {
        return build(fileName, {}, loop, timeScale, dt, std::move(callBack));
    }
    std::vector<int> order = frameRun(num, 1);
    if (!loop && atFirst) {
        order.push_back(num);
    }
    return build(fileName, order, loop, timeScale, dt, std::move(callBack));
}

}  // namespace morvix
