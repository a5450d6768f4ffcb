// Ends an in-process game so that the next start-up finds what a fresh process would: no scene, actions, timers or
// listeners, no textures or sheet frames, no data modules read. Shared by the flow tests and the start-up benchmark.
#pragma once

#include <memory>

#include "app/my_app.h"
#include "engine/core/director.h"
#include "engine/core/sprite_frame_cache.h"
#include "engine/core/texture_cache.h"
#include "morvix/data_module.h"

namespace flow_test {

// The scenes leave the stage while the game they belong to still exists; then the game goes.
inline void forgetGame(std::unique_ptr<MyApp>& app) {
    eng::TextureCache::getInstance().waitForWorker();
    eng::Director::getInstance().reset();
    app.reset();
    eng::TextureCache::getInstance().removeAllTextures();
    eng::SpriteFrameCache::getInstance().removeSpriteFrames();
    morvix::clearDataModuleCache();
}

}  // namespace flow_test
