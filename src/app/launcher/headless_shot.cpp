#include "app/launcher/headless_shot.h"

#include "engine/core/director.h"
#include "engine/render/software_renderer.h"
#include "engine/scene/scene.h"

namespace fz {

bool headlessShot(eng::Director& director, const std::string& pngPath) {
    eng::Scene* scene = director.getRunningScene();
    if (scene == nullptr) {
        return false;
    }
    const eng::Size& frame = director.getFrameSize();
    eng::SoftwareRenderer renderer(static_cast<int>(frame.width), static_cast<int>(frame.height));
    renderer.setView({director.getVisibleOrigin(), director.getVisibleSize()});
    renderer.beginFrame(director.getClearColor());
    scene->visit(renderer, eng::AffineTransform::identity());
    renderer.endFrame();
    return renderer.capture(pngPath);
}

}  // namespace fz
