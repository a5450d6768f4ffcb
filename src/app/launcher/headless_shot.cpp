/*
 * Renders the running scene at the size of the director's viewport, then copies the picture into a
 * frame-sized image whose uncovered edges keep the clear colour, and writes that as a PNG.
 */
#include "app/launcher/headless_shot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/director.h"
#include "engine/render/image.h"
#include "engine/render/software_renderer.h"
#include "engine/scene/scene.h"

namespace fz {

bool headlessShot(eng::Director& director, const std::string& pngPath) {
    eng::Scene* scene = director.getRunningScene();
    if (scene == nullptr) {
        return false;
    }
    // The scene is drawn into the part of the frame it is shown in, and laid into the frame between the bars.
    const eng::Size& frameSize = director.getFrameSize();
    const eng::Rect& shown = director.getViewport();
    const auto left = static_cast<int>(std::lround(shown.getMinX()));
    const auto top = static_cast<int>(std::lround(shown.getMinY()));
    eng::SoftwareRenderer renderer(static_cast<int>(std::lround(shown.size.width)),
                                   static_cast<int>(std::lround(shown.size.height)));
    renderer.setView({director.getVisibleOrigin(), director.getVisibleSize()});
    renderer.beginFrame(director.getClearColor());
    scene->visit(renderer, eng::AffineTransform::identity());
    renderer.endFrame();
    const eng::Image& view = renderer.getFrame();
    const eng::Color4B& bars = director.getClearColor();
    eng::Image frame(static_cast<int>(frameSize.width), static_cast<int>(frameSize.height));
    std::fill(frame.pixels.begin(), frame.pixels.end(), eng::packRgba(bars.r, bars.g, bars.b, bars.a));
    // A viewport that starts outside the frame loses its first columns and rows. With left = -10,
    // a view 120 wide and a frame 100 wide, firstX is 10 and width is min(120, 110) - 10 = 100, so
    // view column 10 lands in frame column 0.
    const int firstX = std::max(0, -left);
    const int width = std::min(view.width, frame.width - left) - firstX;
    // The width test skips the copy when the view lies wholly beside the frame, where the count
    // would be zero or negative.
    for (int y = std::max(0, -top); width > 0 && y < view.height && top + y < frame.height; ++y) {
        std::copy_n(view.pixels.begin() + static_cast<std::ptrdiff_t>(y) * view.width + firstX, width,
                    frame.pixels.begin() + static_cast<std::ptrdiff_t>(top + y) * frame.width + left + firstX);
    }
    std::string error;
    if (eng::writePng(frame, pngPath, error)) return true;
    std::fprintf(stderr, "screenshot: cannot write %s: %s\n", pngPath.c_str(), error.c_str());
    return false;
}

}  // namespace fz
