// What the tests that photograph screens in each build share: the build under test, and the count of forged
// pictures of a language folder that the texture cache holds, so a test can tell no picture of the other build's
// words was loaded.
#pragma once

#include <filesystem>
#include <ostream>

#include "engine/core/sprite_frame_cache.h"
#include "engine/core/texture_cache.h"

namespace build_language {

inline const std::filesystem::path kForged = std::filesystem::path(FZ_SOURCE_DIR) / "build/res-gen/image";

struct Build {
    int langType;
    const char* own;    // the folder of this build's worded pictures
    const char* other;  // the folder of the other build's
};

inline void PrintTo(const Build& build, std::ostream* out) {
    *out << "g_langType " << build.langType;
}

inline int loadedFrom(const char* folder) {
    int loaded = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kForged / folder)) {
        loaded += eng::TextureCache::getInstance().getTextureForKey(entry.path().string()) ? 1 : 0;
    }
    return loaded;
}

// The caches outlive every test of the process: a test starts from empty ones, so what they hold is its build's.
inline void emptyCaches() {
    eng::SpriteFrameCache::getInstance().removeSpriteFrames();
    eng::TextureCache::getInstance().removeAllTextures();
}

}  // namespace build_language
