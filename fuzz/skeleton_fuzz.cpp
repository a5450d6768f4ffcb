// Feeds arbitrary text to the skeleton reader and the skeleton atlas reader (the first byte picks which), and
// poses what the skeleton reader accepts: nothing may crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/skeleton/atlas_data.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_pose.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string error;
    if (data[0] % 2 == 0) {
        (void)eng::skel::parseAtlasData(text, error);
        return 0;
    }
    const auto skeleton = eng::skel::parseSkeletonData(text, error);
    if (!skeleton) return 0;
    eng::skel::SkeletonPose pose(*skeleton);
    for (const eng::skel::AnimationData& animation : skeleton->animations) {
        for (const float t : {0.0f, animation.duration / 2, animation.duration, animation.duration * 3}) {
            pose.setToSetupPose();
            pose.apply(animation, t);
            pose.updateWorldTransforms();
        }
    }
    return 0;
}
